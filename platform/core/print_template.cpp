/*
 * Turns the CP932 bytes of a form template into a PrintTemplate, or into null and an error text.
 * LoadPrintTemplate checks the name and the size, reads the file and passes the bytes to
 * ParsePrintTemplate, which converts them to UTF-8 and runs a Parser over them. The parser takes
 * one line at a time: the first word chooses the branch in Run, and the rest go into args_, which
 * the checking helpers read by index. The first helper that fails has already written the message,
 * so its callers just return false or null and the parse ends there.
 */
#include "platform/core/print_template.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/core/cp932.h"
#include "platform/core/file.h"

// Names must match exactly. The pointer leads into blocks, so adding a block may invalidate it.
const PrintTemplateBlock* PrintTemplate::FindBlock(const CString& name) const {
  for (const auto& b : blocks)
    if (b.name == name) return &b;
  return nullptr;
}

namespace {

// quoted keeps a string apart from a keyword with the same letters: in a font line, bold sets the
// flag but "bold" names a face.
struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into words and quoted strings ("" inside a quoted string is
// one quote); '#' at the start of a word begins a comment. False when a
// quoted string is not closed.
bool Tokenize(const std::string& line, std::vector<Token>* out) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // Run cuts lines at '\n' only, so the '\r' of a CRLF ending is dropped here as a blank.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Tested only where a word starts, so a#b stays one word and a '#' inside quotes is text.
    if (c == '#') break;
    Token t;
    if (c == '"') {
      t.quoted = true;
      ++i;
      for (;;) {
        // The line ended before the closing quote; a quoted string cannot run on to the next line.
        if (i >= line.size()) return false;
        if (line[i] == '"') {
          // A doubled quote is tested before a closing one: "a ""b""" gives the text a "b".
          if (i + 1 < line.size() && line[i + 1] == '"') {
            t.text += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        t.text += line[i++];
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
    }
    out->push_back(std::move(t));
  }
  return true;
}

class Parser {
 public:
  Parser(const CString& fileName, CString* error) : fileName_(fileName), error_(error) {}

  std::unique_ptr<PrintTemplate> Run(const std::string& utf8) {
    auto t = std::make_unique<PrintTemplate>();
    t->fileName = fileName_;
    // Points into t->blocks, which may move when it grows. That is harmless because a block is
    // added only while this is null, and it is set again right after the push.
    PrintTemplateBlock* block = nullptr;
    int blockLine = 0;
    PrintTemplateItem font;  // the file's font; a block starts with it
    PrintTemplateItem blockFont;
    size_t start = 0;
    line_ = 0;
    // The <= lets the text after the last '\n' through, even when empty; start then becomes size +
    // 1 and ends the loop. An empty file therefore gives a template without blocks.
    while (start <= utf8.size()) {
      size_t end = utf8.find('\n', start);
      if (end == std::string::npos) end = utf8.size();
      const std::string line = utf8.substr(start, end - start);
      start = end + 1;
      ++line_;
      std::vector<Token> tok;
      if (!Tokenize(line, &tok)) return Fail("閉じられていない引用符があります");
      if (tok.empty()) continue;
      if (tok[0].quoted) return Fail("行が項目名で始まっていません");
      const std::string& key = tok[0].text;
      args_.assign(tok.begin() + 1, tok.end());
      if (key == "page") {
        if (block) return Fail("page はブロックの外に書きます");
        if (!Count(1, 1)) return nullptr;
        if (args_[0].text == "portrait") t->landscape = false;
        else if (args_[0].text == "landscape") t->landscape = true;
        else return Fail("page は portrait か landscape です");
      } else if (key == "font") {
        // Inside a block the line changes only the items that follow it there; outside, it changes
        // the font that later blocks start with.
        PrintTemplateItem& f = block ? blockFont : font;
        if (!Count(1, 3) || !Font(&f)) return nullptr;
      } else if (key == "block") {
        if (block) return Fail("ブロック \"" + block->name.str() + "\" が end で閉じられていません");
        // Count comes first because Name and BlockName index args_ without looking at its size.
        if (!Count(2, 3) || !Name(0) || !BlockName(0)) return nullptr;
        int height = 0;
        if (!Int(1, 0, kTemplateMaxHeight, &height)) return nullptr;
        const bool keep = args_.size() == 3;
        if (keep && (args_[2].quoted || args_[2].text != "keep")) return Fail("ブロックの高さの後に書けるのは keep だけです");
        if (t->FindBlock(args_[0].text)) return Fail("ブロック \"" + args_[0].text + "\" が重複しています");
        if (static_cast<int>(t->blocks.size()) >= kTemplateMaxBlocks) return Fail("ブロックが多すぎます");
        t->blocks.push_back(PrintTemplateBlock{args_[0].text, height, {}, keep});
        block = &t->blocks.back();
        blockLine = line_;
        blockFont = font;
      } else if (key == "end") {
        if (!block) return Fail("end に対応する block がありません");
        if (!Count(0, 0)) return nullptr;
        block = nullptr;
      } else if (key == "text" || key == "slot" || key == "line" || key == "box" || key == "frame") {
        if (!block) return Fail("項目 \"" + key + "\" がブロックの外にあります");
        if (static_cast<int>(block->items.size()) >= kTemplateMaxItems) return Fail("ブロックの項目が多すぎます");
        // The item starts as a copy of the block's current font, so a later font line does not
        // alter items already stored.
        PrintTemplateItem item = blockFont;
        if (!Item(key, &item)) return nullptr;
        block->items.push_back(std::move(item));
      } else {
        return Fail("不明な項目 \"" + key + "\"");
      }
    }
    if (block) {
      // Name the line that opened the block in the message, not the last line of the file.
      line_ = blockLine;
      return Fail("ブロック \"" + block->name.str() + "\" が end で閉じられていません");
    }
    return t;
  }

 private:
  // Always returns null, so Run can report and leave in one statement; Bad does the same for the
  // helpers that return bool. A null error_ drops the message.
  std::unique_ptr<PrintTemplate> Fail(const std::string& reason) {
    if (error_) *error_ = fileName_.str() + " " + std::to_string(line_) + " 行目: " + reason;
    return nullptr;
  }
  bool Bad(const std::string& reason) {
    Fail(reason);
    return false;
  }

  // Must pass before Name, Int, Align, Font or Coords touches an argument it covers.
  bool Count(size_t least, size_t most) {
    if (args_.size() < least || args_.size() > most) return Bad("引数の数が違います");
    return true;
  }

  bool Name(size_t i) {
    if (!args_[i].quoted) return Bad("名前は \"\" で囲みます");
    // Counts UTF-8 bytes, not characters: 67 characters of three bytes each make 201 and are
    // refused.
    if (args_[i].text.size() > 200) return Bad("名前が長すぎます");
    return true;
  }

  // A report asks for blocks by a list of names ("4, 5"), each taken
  // without the blanks around it: a name with blanks at its ends, with a
  // comma or empty could never be asked for.
  bool BlockName(size_t i) {
    CString name(args_[i].text);
    if (name.IsEmpty()) return Bad("ブロック名が空です");
    if (name.Find(',') >= 0) return Bad("ブロック名に , は使えません: \"" + args_[i].text + "\"");
    if (name.Trim().GetLength() != static_cast<int>(args_[i].text.size()))
      return Bad("ブロック名の前後に空白は使えません: \"" + args_[i].text + "\"");
    return true;
  }

  // Takes a whole decimal word within least..most, both included. *out is written only on success.
  bool Int(size_t i, int least, int most, int* out) {
    const std::string& s = args_[i].text;
    if (args_[i].quoted || s.empty()) return Bad("数値がありません");
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    // strtol stops at the first character it cannot use: for 12a, end points at the a and the word
    // is refused.
    if (*end != '\0') return Bad("数値ではありません: " + s);
    if (errno == ERANGE || v < least || v > most)
      return Bad("数値が範囲外です: " + s + " (" + std::to_string(least) + "～" + std::to_string(most) + ")");
    *out = static_cast<int>(v);
    return true;
  }

  bool Align(size_t i, int* out) {
    const std::string& s = args_[i].text;
    if (s == "left") *out = 0;
    else if (s == "center") *out = 1;
    else if (s == "right") *out = 2;
    else return Bad("揃えは left, center, right です: " + s);
    return true;
  }

  // font <points> ["face"] [bold]
  bool Font(PrintTemplateItem* f) {
    const std::string& s = args_[0].text;
    char* end = nullptr;
    const double pt = std::strtod(s.c_str(), &end);
    // strtod also accepts words such as inf and nan, hence the isfinite test.
    if (args_[0].quoted || s.empty() || *end != '\0' || !std::isfinite(pt))
      return Bad("文字の大きさ (ポイント) が数値ではありません: " + s);
    if (pt < 1.0 || pt > 200.0) return Bad("文字の大きさが範囲外です: " + s + " (1～200)");
    // Rounded to a tenth of a point: 10.5 gives 105, and 10.25 gives 102.5, which becomes 103.
    f->fontTenths = static_cast<int>(std::lround(pt * 10.0));
    // Bold must be repeated on each font line, while a face not given stays as the earlier line
    // set it.
    f->bold = false;
    for (size_t i = 1; i < args_.size(); ++i) {
      if (args_[i].quoted) f->face = args_[i].text;
      else if (args_[i].text == "bold") f->bold = true;
      else return Bad("font の引数が違います: " + args_[i].text);
    }
    return true;
  }

  // Reads n arguments in a row from index first; out must have room for n values.
  bool Coords(size_t first, int n, int* out) {
    for (int k = 0; k < n; ++k)
      if (!Int(first + static_cast<size_t>(k), kTemplateMinCoord, kTemplateMaxCoord, &out[k])) return false;
    return true;
  }

  // [<width> [left|center|right]] after the anchor of a text or slot
  bool Field(size_t first, PrintTemplateItem* item) {
    // The width goes into x2, and an alignment can only follow a width. For text 100 200 "A" 500
    // right, first is 3, so args_[3] sets x2 to 500 and args_[4] sets align to 2. With neither, x2
    // stays 0, meaning no field.
    if (args_.size() > first && !Int(first, 0, kTemplateMaxCoord, &item->x2)) return false;
    if (args_.size() > first + 1 && !Align(first + 1, &item->align)) return false;
    return true;
  }

  // Run calls this only for the five item names, so whatever is not text, slot, line or box is a
  // frame. A new item name needs a branch here as well as in Run.
  bool Item(const std::string& key, PrintTemplateItem* item) {
    int c[4] = {0, 0, 0, 0};
    if (key == "text") {  // text <x> <y> "<text>" [<width> [align]]
      item->kind = PrintTemplateItem::TEXT;
      if (!Count(3, 5) || !Coords(0, 2, c)) return false;
      if (!args_[2].quoted) return Bad("文字は \"\" で囲みます");
      item->text = args_[2].text;
      item->x1 = c[0];
      item->y1 = c[1];
      return Field(3, item);
    }
    if (key == "slot") {  // slot <n> <x> <y> [<width> [align]]
      item->kind = PrintTemplateItem::SLOT;
      if (!Count(3, 5) || !Int(0, 0, kTemplateMaxSlot, &item->slot) || !Coords(1, 2, c)) return false;
      item->x1 = c[0];
      item->y1 = c[1];
      return Field(3, item);
    }
    if (key == "line" || key == "box") {  // line|box <x1> <y1> <x2> <y2> [<pen width>]
      item->kind = key == "line" ? PrintTemplateItem::LINE : PrintTemplateItem::BOX;
      if (!Count(4, 5) || !Coords(0, 4, c)) return false;
      if (args_.size() == 5 && !Int(4, 0, 200, &item->penWidth)) return false;
    } else {  // frame "<name>" <x1> <y1> <x2> <y2>
      item->kind = PrintTemplateItem::FRAME;
      if (!Count(5, 5) || !Name(0) || !Coords(1, 4, c)) return false;
      item->text = args_[0].text;
    }
    // The points are kept as written, not sorted: x2 may be less than x1.
    item->x1 = c[0];
    item->y1 = c[1];
    item->x2 = c[2];
    item->y2 = c[3];
    return true;
  }

  CString fileName_;
  CString* error_;
  int line_ = 0;
  std::vector<Token> args_;
};

}  // namespace

std::unique_ptr<PrintTemplate> ParsePrintTemplate(const std::string& bytes, const CString& fileName, CString* error) {
  if (static_cast<long long>(bytes.size()) > kTemplateMaxBytes) {
    if (error) *error = fileName.str() + " 0 行目: ファイルが大きすぎます";
    return nullptr;
  }
  return Parser(fileName, error).Run(Cp932ToUtf8(bytes));
}

std::unique_ptr<PrintTemplate> LoadPrintTemplate(const CString& folder, const CString& fileName, CString* error) {
  const std::string& name = fileName.str();
  // With separators, "." and ".." refused, the file is looked for directly in folder.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
      name == "..") {
    if (error) *error = "印刷様式の名前が正しくありません: \"" + name + "\"";
    return nullptr;
  }
  std::string path = folder.str();
  // The folder may come with a Windows separator at its end.
  while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  path += "/" + name;
  std::string bytes;
  try {
    if (!plat::FileExists(path.c_str())) {
      if (error) *error = "印刷様式ファイルがありません: " + path;
      return nullptr;
    }
    // With an error code file_size does not throw. If the size cannot be had, the read goes ahead
    // and ParsePrintTemplate applies the same limit to the bytes.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > static_cast<std::uintmax_t>(kTemplateMaxBytes)) {
      if (error) *error = fileName.str() + " 0 行目: ファイルが大きすぎます";
      return nullptr;
    }
    bytes = plat::ReadFileBytes(path.c_str());
  } catch (...) {
    if (error) *error = "印刷様式ファイルを読めません: " + path;
    return nullptr;
  }
  // Outside the try, so an exception while parsing is not reported as an unreadable file.
  return ParsePrintTemplate(bytes, fileName, error);
}
