#include "platform/core/word_docx_finish.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace {
// The children of each property element in the schema's sequence (ECMA-376
// Part 1, CT_PPrBase with its run and section tails, CT_RPr with the
// paragraph mark's revision marks first, CT_TblPr, CT_TcPr, CT_SectPr).
const char* const kPPr[] = {"w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr",
                            "w:widowControl", "w:numPr", "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs",
                            "w:suppressAutoHyphens", "w:kinsoku", "w:wordWrap", "w:overflowPunct",
                            "w:topLinePunct", "w:autoSpaceDE", "w:autoSpaceDN", "w:bidi", "w:adjustRightInd",
                            "w:snapToGrid", "w:spacing", "w:ind", "w:contextualSpacing", "w:mirrorIndents",
                            "w:suppressOverlap", "w:jc", "w:textDirection", "w:textAlignment",
                            "w:textboxTightWrap", "w:outlineLvl", "w:divId", "w:cnfStyle", "w:rPr", "w:sectPr",
                            "w:pPrChange"};
const char* const kRPr[] = {"w:ins", "w:del", "w:moveFrom", "w:moveTo", "w:rStyle", "w:rFonts", "w:b", "w:bCs",
                            "w:i", "w:iCs", "w:caps", "w:smallCaps", "w:strike", "w:dstrike", "w:outline",
                            "w:shadow", "w:emboss", "w:imprint", "w:noProof", "w:snapToGrid", "w:vanish",
                            "w:webHidden", "w:color", "w:spacing", "w:w", "w:kern", "w:position", "w:sz", "w:szCs",
                            "w:highlight", "w:u", "w:effect", "w:bdr", "w:shd", "w:fitText", "w:vertAlign",
                            "w:rtl", "w:cs", "w:em", "w:lang", "w:eastAsianLayout", "w:specVanish", "w:oMath",
                            "w:rPrChange"};
const char* const kTblPr[] = {"w:tblStyle", "w:tblpPr", "w:tblOverlap", "w:bidiVisual", "w:tblStyleRowBandSize",
                              "w:tblStyleColBandSize", "w:tblW", "w:jc", "w:tblCellSpacing", "w:tblInd",
                              "w:tblBorders", "w:shd", "w:tblLayout", "w:tblCellMar", "w:tblLook", "w:tblCaption",
                              "w:tblDescription", "w:tblPrChange"};
const char* const kTcPr[] = {"w:cnfStyle", "w:tcW", "w:gridSpan", "w:hMerge", "w:vMerge", "w:tcBorders", "w:shd",
                             "w:noWrap", "w:tcMar", "w:textDirection", "w:tcFitText", "w:vAlign", "w:hideMark",
                             "w:headers", "w:cellIns", "w:cellDel", "w:cellMerge", "w:tcPrChange"};
const char* const kSectPr[] = {"w:headerReference", "w:footnotePr", "w:endnotePr", "w:type", "w:pgSz", "w:pgMar",
                               "w:paperSrc", "w:pgBorders", "w:lnNumType", "w:pgNumType", "w:cols", "w:formProt",
                               "w:vAlign", "w:noEndnote", "w:titlePg", "w:textDirection", "w:bidi", "w:rtlGutter",
                               "w:docGrid", "w:printerSettings", "w:sectPrChange"};

using RankMap = std::unordered_map<std::string, int>;

template <std::size_t N>
RankMap Ranks(const char* const (&names)[N]) {
  RankMap m;
  for (std::size_t i = 0; i < N; ++i) m.emplace(names[i], static_cast<int>(i));
  return m;
}

const RankMap* RanksOf(const char* parent) {
  static const RankMap pPr = Ranks(kPPr);
  static const RankMap rPr = Ranks(kRPr);
  static const RankMap tblPr = Ranks(kTblPr);
  static const RankMap tcPr = Ranks(kTcPr);
  static const RankMap sectPr = [] {
    RankMap m = Ranks(kSectPr);
    m.emplace("w:footerReference", 0);  // header and footer references mix freely
    return m;
  }();
  static const std::pair<const char*, const RankMap*> kParents[] = {
      {"w:pPr", &pPr}, {"w:rPr", &rPr}, {"w:tblPr", &tblPr}, {"w:tcPr", &tcPr}, {"w:sectPr", &sectPr}};
  for (const auto& [name, map] : kParents)
    if (std::strcmp(parent, name) == 0) return map;
  return nullptr;
}

bool Is(pugi::xml_node n, const char* name) { return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0; }

// Puts the children in the schema's order; a child the table does not know
// (another namespace, a comment) stays after the one it followed.
void SortProperties(pugi::xml_node props, const RankMap& ranks) {
  struct Item {
    pugi::xml_node node;
    int rank;
  };
  std::vector<Item> items;
  int rank = -1;
  bool sorted = true;
  for (pugi::xml_node c = props.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element) {
      const auto it = ranks.find(c.name());
      if (it != ranks.end()) {
        if (it->second < rank) sorted = false;
        rank = it->second;
      }
    }
    items.push_back({c, rank});
  }
  if (sorted) return;
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.rank < b.rank; });
  for (const Item& i : items) props.append_move(i.node);
}

// The width of a border element in twips: w:sz is in eighths of a point.
int BorderTwips(pugi::xml_node border) {
  if (!border) return 0;
  const std::string val = border.attribute("w:val").value();
  if (val.empty() || val == "nil" || val == "none") return 0;
  const int eighths = border.attribute("w:sz").as_int(0);
  return std::max(0, (eighths * 20 + 7) / 8);
}

// The widest of the top, bottom and between-rows borders of a borders element.
int HorizontalBorderTwips(pugi::xml_node borders) {
  int widest = 0;
  for (const char* side : {"w:top", "w:bottom", "w:insideH"}) widest = std::max(widest, BorderTwips(borders.child(side)));
  return widest;
}

pugi::xml_node EnsurePPr(pugi::xml_node p) {
  pugi::xml_node pPr = p.child("w:pPr");
  return pPr ? pPr : p.prepend_child("w:pPr");
}

void SetLine(pugi::xml_node spacing, int line, const char* rule) {
  pugi::xml_attribute l = spacing.attribute("w:line");
  if (!l) l = spacing.append_attribute("w:line");
  l.set_value(line);
  pugi::xml_attribute r = spacing.attribute("w:lineRule");
  if (!r) r = spacing.append_attribute("w:lineRule");
  r.set_value(rule);
}

// A paragraph in a bordered row: an exact line of the document's measure
// becomes the line less the border. A paragraph spaced otherwise by the
// template keeps its spacing.
void FitCellParagraph(pugi::xml_node p, int lineTwips, int border) {
  pugi::xml_node pPr = EnsurePPr(p);
  pugi::xml_node spacing = pPr.child("w:spacing");
  if (!spacing) spacing = pPr.append_child("w:spacing");
  pugi::xml_attribute line = spacing.attribute("w:line");
  const std::string rule = spacing.attribute("w:lineRule").value();
  if (line && !(rule == "exact" && line.as_int() == lineTwips)) return;
  SetLine(spacing, lineTwips - border, "exact");
}

void FitBorderedTable(pugi::xml_node tbl, const plat::DocxStyleMeasure& measure) {
  pugi::xml_node tblPr = tbl.child("w:tblPr");
  int border = 0;
  if (pugi::xml_node borders = tblPr.child("w:tblBorders")) {
    border = HorizontalBorderTwips(borders);
  } else {
    const auto it = measure.tableStyleBorder.find(tblPr.child("w:tblStyle").attribute("w:val").value());
    if (it != measure.tableStyleBorder.end()) border = it->second;
  }
  for (pugi::xml_node tr = tbl.child("w:tr"); tr; tr = tr.next_sibling("w:tr")) {
    int rowBorder = border;
    for (pugi::xml_node tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
      rowBorder = std::max(rowBorder, HorizontalBorderTwips(tc.child("w:tcPr").child("w:tcBorders")));
    if (rowBorder == 0 || rowBorder >= measure.lineTwips) continue;
    // A word processor adds the border to a row's height: an exact height
    // given for the row is its height with the border.
    pugi::xml_node height = tr.child("w:trPr").child("w:trHeight");
    if (height && std::string(height.attribute("w:hRule").value()) == "exact") {
      pugi::xml_attribute v = height.attribute("w:val");
      if (v) v.set_value(std::max(1, v.as_int(0) - rowBorder));
    }
    for (pugi::xml_node tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
      for (pugi::xml_node p = tc.child("w:p"); p; p = p.next_sibling("w:p")) FitCellParagraph(p, measure.lineTwips, rowBorder);
  }
}

// The width of a text in half ems of its face: a character of East Asian
// width (every one past ASCII but the half-width kana) takes two.
int HalfEms(const char* utf8) {
  int n = 0;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(utf8); *c;) {
    unsigned cp = *c;
    int len = 1;
    if (cp >= 0xF0) {
      cp &= 0x07;
      len = 4;
    } else if (cp >= 0xE0) {
      cp &= 0x0F;
      len = 3;
    } else if (cp >= 0xC0) {
      cp &= 0x1F;
      len = 2;
    }
    for (int i = 1; i < len && c[i]; ++i) cp = (cp << 6) | (c[i] & 0x3F);
    for (int i = 0; i < len && *c; ++i) ++c;
    n += cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F) ? 1 : 2;
  }
  return n;
}

int RunHalfPoints(pugi::xml_node run, int fallback) {
  pugi::xml_attribute sz = run.child("w:rPr").child("w:sz").attribute("w:val");
  return sz ? sz.as_int(fallback) : fallback;
}

void SetRunHalfPoints(pugi::xml_node run, int halfPoints) {
  pugi::xml_node rPr = run.child("w:rPr");
  if (!rPr) rPr = run.prepend_child("w:rPr");
  for (const char* name : {"w:sz", "w:szCs"}) {
    pugi::xml_node n = rPr.child(name);
    if (!n) n = rPr.append_child(name);
    pugi::xml_attribute v = n.attribute("w:val");
    if (!v) v = n.append_attribute("w:val");
    v.set_value(halfPoints);
  }
}

// The smallest size a fitted text is set in, in half points (6.5 pt): below it
// a printed word no longer reads; a text that needs less is narrowed instead.
constexpr int kLeastFittedHalfPoints = 13;

// Narrows a run's characters to percent of their width (w:w).
void SetRunWidthPercent(pugi::xml_node run, int percent) {
  pugi::xml_node rPr = run.child("w:rPr");
  if (!rPr) rPr = run.prepend_child("w:rPr");
  pugi::xml_node w = rPr.child("w:w");
  if (!w) w = rPr.append_child("w:w");
  pugi::xml_attribute v = w.attribute("w:val");
  if (!v) v = w.append_attribute("w:val");
  v.set_value(percent);
}

// Sets the one-line texts of a cell that are wider than the cell smaller,
// down to 6.5 pt (or the text's own size when that is smaller), and narrows
// what still does not fit.
void FitCellText(pugi::xml_node tc, int cellMargins, int defaultHalfPoints) {
  pugi::xml_node width = tc.child("w:tcPr").child("w:tcW");
  const std::string type = width.attribute("w:type").value();
  if (!width || (!type.empty() && type != "dxa")) return;
  const int room = width.attribute("w:w").as_int(0) - cellMargins;
  if (room <= 0) return;
  for (pugi::xml_node p = tc.child("w:p"); p; p = p.next_sibling("w:p")) {
    if (p.find_node([](pugi::xml_node n) { return Is(n, "w:br") || Is(n, "w:tab") || Is(n, "w:drawing"); })) continue;
    long long twips = 0;  // a half em of h half points is 5·h twips
    for (pugi::xml_node r = p.child("w:r"); r; r = r.next_sibling("w:r")) {
      int halfEms = 0;
      for (pugi::xml_node t = r.child("w:t"); t; t = t.next_sibling("w:t")) halfEms += HalfEms(t.text().get());
      twips += 5LL * halfEms * RunHalfPoints(r, defaultHalfPoints);
    }
    if (twips <= room || twips > 2LL * room) continue;
    long long fittedTwips = 0;
    for (pugi::xml_node r = p.child("w:r"); r; r = r.next_sibling("w:r")) {
      const int hp = RunHalfPoints(r, defaultHalfPoints);
      const int size = std::max({hp / 2, std::min(hp, kLeastFittedHalfPoints), static_cast<int>(hp * room / twips)});
      SetRunHalfPoints(r, size);
      int halfEms = 0;
      for (pugi::xml_node t = r.child("w:t"); t; t = t.next_sibling("w:t")) halfEms += HalfEms(t.text().get());
      fittedTwips += 5LL * halfEms * size;
    }
    if (fittedTwips <= room) continue;
    const int percent = static_cast<int>(100 * room / fittedTwips);
    for (pugi::xml_node r = p.child("w:r"); r; r = r.next_sibling("w:r")) SetRunWidthPercent(r, percent);
  }
}

void FitTableText(pugi::xml_node tbl, const plat::DocxStyleMeasure& measure) {
  int margins = measure.cellMargins;
  if (pugi::xml_node mar = tbl.child("w:tblPr").child("w:tblCellMar")) {
    margins = 0;
    for (const char* side : {"w:left", "w:start", "w:right", "w:end"}) margins += mar.child(side).attribute("w:w").as_int(0);
  }
  for (pugi::xml_node tr = tbl.child("w:tr"); tr; tr = tr.next_sibling("w:tr"))
    for (pugi::xml_node tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
      FitCellText(tc, margins, measure.fontHalfPoints);
}

bool HoldsPicture(pugi::xml_node p) {
  return static_cast<bool>(
      p.find_node([](pugi::xml_node n) { return Is(n, "w:drawing") || Is(n, "w:pict") || Is(n, "w:object"); }));
}

// A picture paragraph is as high as its picture: single spacing of the
// paragraph's own line (lineRule auto) grows with an inline picture.
void SpacePictureParagraph(pugi::xml_node p) {
  pugi::xml_node pPr = EnsurePPr(p);
  pugi::xml_node spacing = pPr.child("w:spacing");
  if (!spacing) spacing = pPr.append_child("w:spacing");
  SetLine(spacing, 240, "auto");
}
}  // namespace

namespace plat {

DocxStyleMeasure ReadDocxStyleMeasure(const std::string& stylesXml) {
  DocxStyleMeasure m;
  pugi::xml_document doc;
  if (stylesXml.empty() || !doc.load_buffer(stylesXml.data(), stylesXml.size())) return m;
  pugi::xml_node styles = doc.child("w:styles");
  pugi::xml_node spacing = styles.child("w:docDefaults").child("w:pPrDefault").child("w:pPr").child("w:spacing");
  if (std::string(spacing.attribute("w:lineRule").value()) == "exact") m.lineTwips = spacing.attribute("w:line").as_int(0);
  pugi::xml_attribute size = styles.child("w:docDefaults").child("w:rPrDefault").child("w:rPr").child("w:sz").attribute("w:val");
  if (size) m.fontHalfPoints = size.as_int(m.fontHalfPoints);
  // Table styles with the borders of the styles they are based on.
  std::map<std::string, pugi::xml_node> byId;
  for (pugi::xml_node s = styles.child("w:style"); s; s = s.next_sibling("w:style"))
    if (std::string(s.attribute("w:type").value()) == "table") byId[s.attribute("w:styleId").value()] = s;
  for (const auto& [id, style] : byId) {
    pugi::xml_node s = style;
    int width = 0;
    for (int depth = 0; s && depth < 16; ++depth) {
      if (pugi::xml_node borders = s.child("w:tblPr").child("w:tblBorders")) {
        width = HorizontalBorderTwips(borders);
        break;
      }
      const auto base = byId.find(s.child("w:basedOn").attribute("w:val").value());
      s = base == byId.end() ? pugi::xml_node() : base->second;
    }
    m.tableStyleBorder[id] = width;
    if (std::string(style.attribute("w:default").value()) == "1") {
      m.tableStyleBorder[""] = width;
      if (pugi::xml_node mar = style.child("w:tblPr").child("w:tblCellMar")) {
        m.cellMargins = 0;
        for (const char* side : {"w:left", "w:start", "w:right", "w:end"})
          m.cellMargins += mar.child(side).attribute("w:w").as_int(0);
      }
    }
  }
  return m;
}

void ForEachDocxElement(pugi::xml_node root, const std::function<void(pugi::xml_node)>& visit) {
  pugi::xml_node n = root;
  while (n) {
    if (n.type() == pugi::node_element) visit(n);
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && n != root && !n.next_sibling()) n = n.parent();
    if (!n || n == root) break;
    n = n.next_sibling();
  }
}

void FinishDocxDocument(pugi::xml_node document, const DocxStyleMeasure& measure) {
  std::vector<pugi::xml_node> tables;
  std::vector<pugi::xml_node> paragraphs;
  plat::ForEachDocxElement(document, [&](pugi::xml_node n) {
    if (Is(n, "w:tbl")) tables.push_back(n);
    if (Is(n, "w:p")) paragraphs.push_back(n);
  });
  for (pugi::xml_node t : tables) FitTableText(t, measure);
  if (measure.lineTwips > 0)
    for (pugi::xml_node t : tables) FitBorderedTable(t, measure);
  for (pugi::xml_node p : paragraphs)
    if (HoldsPicture(p)) SpacePictureParagraph(p);
  std::vector<std::pair<pugi::xml_node, const RankMap*>> props;
  plat::ForEachDocxElement(document, [&](pugi::xml_node n) {
    if (const RankMap* ranks = RanksOf(n.name())) props.emplace_back(n, ranks);
  });
  for (const auto& [n, ranks] : props) SortProperties(n, *ranks);
}

}  // namespace plat
