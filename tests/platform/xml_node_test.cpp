/*
 * Checks the XML tree node from both sides: trees are built and written as indented CP932 bytes,
 * and bytes are read back into trees. Whole trees are compared through Dump, which flattens one
 * into a single string of levels, tags, flags and texts. A refused read returns 0 and leaves the
 * node empty, while a file that cannot be opened throws. Each parent has a single child cursor,
 * shared by walks and searches, so a walk begins with GetFirstChild, and a search in between
 * changes what GetNextChild returns.
 */
#include "platform/core/xml_node.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/file.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using testutil::ToHex;

namespace {

// The writer's exact first line, CR LF included, so it can head the expected output and also serve
// as the lead of most reader inputs.
const std::string kHeader = "<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n";

std::vector<std::string> Fields(const CStringArray& a) {
  std::vector<std::string> out;
  for (const CString& s : a) out.push_back(s.str());
  return out;
}

// The tree as one line per node: indentation, tag, flag and text, for
// comparing whole trees in one assertion.
void Dump(CXmlNode* n, std::string& out) {
  // One dot per level, none for the root: a leaf V two levels down gives "..V[0]=1.500|", and an
  // empty, unnamed node gives "[0]=|". Texts go in decoded and unescaped, so a line break in a
  // text shows up as itself.
  out += std::string(static_cast<size_t>(n->GetClassLevel()), '.') + n->GetTag().str() + "[" +
         std::to_string(n->IsParent()) + "]=" + n->GetDataWord().str() + "|";
  // The recursion moves the cursor of the child, not that of n, so the walk here keeps its place.
  // Depth of recursion equals depth of the tree, so keep Dump to shallow trees.
  for (CXmlNode* c = n->GetFirstChild(); c; c = n->GetNextChild()) Dump(c, out);
}

std::string Dump(CXmlNode& n) {
  std::string out;
  Dump(&n, out);
  return out;
}

// A tree holding every kind of node the terrain file uses.
void BuildSample(CXmlNode& root) {
  root.SetTag("ROOT", 1);
  // Holds both kinds of special character: the writer escapes &, < and >, and leaves the two
  // quotes as they are.
  root.AddNodeData("NAME", CString("a&b<c>\"'"));
  CXmlNode* list = root.AddNodeTag("LIST");
  // The format is applied when the node is added, so the node holds the text "1.500" and not a
  // number.
  list->AddNodeData("V", 1.5, "%.3lf");
  list->AddNodeData("N", 7, "%d");
  // An empty leaf does not come back as it went in: it is written as <E></E>, which the reader
  // takes for an element with flag 1.
  list->AddNodeData("E", CString(""));
  root.AddNodeData("J", CString("砂質土"));
}

// ---- Writer ----

TEST(XmlNodeWriteTest, BytesAreTheDeclarationAndIndentedCrLfLinesInCp932) {
  CXmlNode root;
  BuildSample(root);
  // One space per ancestor; a leaf on one line with its text encoded; the
  // Japanese text as CP932 (砂 8D BB, 質 8E BF, 土 93 79).
  const std::string expected = kHeader +
                               "<ROOT>\r\n"
                               " <NAME>a&amp;b&lt;c&gt;\"'</NAME>\r\n"
                               " <LIST>\r\n"
                               "  <V>1.500</V>\r\n"
                               "  <N>7</N>\r\n"
                               "  <E></E>\r\n"
                               " </LIST>\r\n"
                               " <J>\x8D\xBB\x8E\xBF\x93\x79</J>\r\n"
                               "</ROOT>\r\n";
  // Compared as hex so that a failure shows the CP932 bytes, which are not valid UTF-8 and would
  // print as garbage.
  EXPECT_EQ(ToHex(root.ToBytes()), ToHex(expected));
  EXPECT_EQ(kHeader.size(), 45u);  // 43 bytes and CR LF
}

// A name with control characters typed or pasted into it: the file stays XML
// 1.0 (tab, line feed and carriage return are XML characters and stay; the
// others are left out), so another program's reader takes it.
TEST(XmlNodeWriteTest, ControlCharactersXmlCannotHoldAreLeftOut) {
  CXmlNode root;
  root.SetTag("ROOT", 1);
  // The final "1" is a separate literal because a hex escape takes in every hex digit after it:
  // \x1B1 would be read as one escape too large for a char. 0x7F is in the text because XML 1.0
  // allows it, so it has to survive.
  root.AddNodeData("NAME", CString(std::string("断\x01面\x1F\x7F\tA\r\nB\x0B\x0C\x1B") + "1"));
  const std::string bytes = root.ToBytes();
  // 断 92 66, 面 96 CA.
  EXPECT_NE(bytes.find(std::string("<NAME>\x92\x66\x96\xCA\x7F\tA\r\nB1</NAME>")), std::string::npos) << ToHex(bytes);
  // The loop variable must be unsigned: where char is signed, CP932 bytes such as 0x92 are
  // negative and would count as control characters.
  for (unsigned char c : bytes) EXPECT_FALSE(c < 0x20 && c != '\t' && c != '\n' && c != '\r') << int(c);
  CXmlNode back;
  testutil::ScratchDir dir;
  root.FileSave(dir.File("c.xml"));
  ASSERT_EQ(back.OpenXml(dir.File("c.xml")), 1);
  // The dropped characters are gone for good: the file reads back as the cleaned text, not as the
  // text that was set.
  EXPECT_EQ(back.GetFirstChild()->GetDataWord().str(), "断面\x7F\tA\r\nB1");
}

TEST(XmlNodeWriteTest, FileSaveWritesTheBytesAndKeepsTheOldFileWhenItCannotWrite) {
  testutil::ScratchDir dir;
  CXmlNode root;
  BuildSample(root);
  const CString path = dir.File("t.xml");
  root.FileSave(path);
  EXPECT_EQ(plat::ReadFileBytes(path), root.ToBytes());
  EXPECT_EQ(dir.Entries().size(), 1u) << "no temporary file is left";

  // The folder was never created, so the save cannot write; it reports this by throwing, not
  // through a return value.
  EXPECT_THROW(root.FileSave(dir.File("missing/t.xml")), CFileException);
  CXmlNode reader;
  // A file that is not there throws as well, unlike malformed content, for which ReadXmlBytes
  // returns 0.
  EXPECT_THROW(reader.OpenXml(dir.File("absent.xml")), CFileException);
}

TEST(XmlNodeWriteTest, IndentationStopsAt255SpacesInAVeryDeepTree) {
  CXmlNode root;
  root.SetTag("R", 1);
  CXmlNode* n = &root;
  // The root is level 0 and the D elements take levels 1 to 300, so the leaf sits at level 301 and
  // would need 301 spaces without the cap. The tree is deeper than the reader accepts, so it is
  // only written here.
  for (int i = 0; i < 300; ++i) n = n->AddNodeTag("D");
  n->AddNodeData("L", CString("x"));
  const std::string bytes = root.ToBytes();
  EXPECT_NE(bytes.find(std::string(255, ' ') + "<L>x</L>\r\n"), std::string::npos);
  // Together with the line before, this pins the cap from both sides: 255 spaces stand before the
  // leaf, and no longer run occurs anywhere.
  EXPECT_EQ(bytes.find(std::string(256, ' ')), std::string::npos);
}

// ---- Round trip ----

TEST(XmlNodeRoundTripTest, WrittenTreeReadsBackWithSameTagsTextsAndOrder) {
  testutil::ScratchDir dir;
  CXmlNode root;
  BuildSample(root);
  root.AddNodeTag("EMPTY");  // an element without children
  root.AddNodeData("CRLF", CString("a\r\nb"));
  root.FileSave(dir.File("r.xml"));

  CXmlNode back;
  ASSERT_EQ(back.OpenXml(dir.File("r.xml")), 1);
  // An empty leaf reads as an element (flag 1); an element added without
  // children reads as a leaf holding the line break and indentation between
  // its two tags; a text's own CR LF survives.
  EXPECT_EQ(Dump(back),
            "ROOT[1]=|.NAME[0]=a&b<c>\"'|.LIST[1]=|..V[0]=1.500|..N[0]=7|..E[1]=|.J[0]=砂質土|"
            ".EMPTY[0]=\r\n |.CRLF[0]=a\r\nb|");
  // The node that reads becomes the root element itself; there is no document node above it.
  EXPECT_EQ(back.GetClassLevel(), 0);
  EXPECT_EQ(back.GetParent(), nullptr);
}

// ---- Reader: what it accepts ----

struct ReadCase {
  const char* why;
  std::string bytes;
  std::string tree;  // Dump of the tree read
};

TEST(XmlNodeReadTest, AcceptedInputs) {
  // An end tag has to repeat the whole text of its start tag, attributes included, which is why
  // </A k="1"> closes <A k="1">. References are decoded in one pass: &amp;&quot; becomes &&quot;
  // and the result is not looked at again.
  const ReadCase cases[] = {
      {"empty element: no text, flag 1", kHeader + "<R><A></A></R>", "R[1]=|.A[1]=|"},
      {"spaces kept, > may stand unescaped", kHeader + "<R><A> x>y </A></R>", "R[1]=|.A[0]= x>y |"},
      {"an encoded ampersand before lt; stays &lt;", kHeader + "<R><A>&amp;lt;</A></R>", "R[1]=|.A[0]=&lt;|"},
      {"three references decoded, others unchanged",
       kHeader + "<R><A>&lt;&gt;&amp;&quot;&apos;&#60;&x</A></R>", "R[1]=|.A[0]=<>&&quot;&apos;&#60;&x|"},
      {"text beside child elements is skipped", kHeader + "<R>junk<A>1</A>more<B>2</B>tail</R>",
       "R[1]=|.A[0]=1|.B[0]=2|"},
      {"comments and processing instructions skipped anywhere",
       "<?xml version=\"1.0\"?>\r\n<!-- a > b -->\r\n<?pi x?><R><!--c--><A>1<!-- <B> -->2</A><?p?></R>",
       "R[1]=|.A[0]=12|"},
      {"a file without declaration keeps its root", "<R><A>1</A></R>", "R[1]=|.A[0]=1|"},
      {"document-type declaration skipped", kHeader + "<!DOCTYPE R>\r\n<R><A>1</A></R>", "R[1]=|.A[0]=1|"},
      {"empty-element tags read under their name", kHeader + "<R><A/><B /><C>x</C></R>",
       "R[1]=|.A[1]=|.B[1]=|.C[0]=x|"},
      {"CP932 tags and texts become UTF-8",
       kHeader + "<R><\x94\xF5\x8D\x6C>\x96\xA7\x8E\xC0</\x94\xF5\x8D\x6C></R>", "R[1]=|.備考[0]=密実|"},
      {"nothing after the root is read", kHeader + "<R><A>1</A></R><B>junk", "R[1]=|.A[0]=1|"},
      {"a tag with its attributes is the whole tag", kHeader + "<R><A k=\"1\">x</A k=\"1\"></R>",
       "R[1]=|.A k=\"1\"[0]=x|"},
      {"LF line ends and a BOM-like lead before the first tag", "\xEF\xBB\xBF<?xml?>\n<R>\n <A>1</A>\n</R>\n",
       "R[1]=|.A[0]=1|"},
      {"nested elements of the same name", kHeader + "<R><A><A>x</A></A></R>", "R[1]=|.A[1]=|..A[0]=x|"},
  };
  for (const ReadCase& c : cases) {
    CXmlNode root;
    // A refused input ends the test at this case, since there would be no tree to compare; a wrong
    // tree below lets the remaining cases run.
    ASSERT_EQ(root.ReadXmlBytes(c.bytes), 1) << c.why;
    EXPECT_EQ(Dump(root), c.tree) << c.why;
  }
}

TEST(XmlNodeReadTest, NestingUpTo256LevelsIsRead) {
  std::string open, close;
  // Builds exactly kMaxDepth start tags and as many end tags, the deepest nesting that is still
  // accepted.
  for (int i = 0; i < CXmlNode::kMaxDepth; ++i) {
    open += "<D>";
    close = "</D>" + close;
  }
  CXmlNode root;
  ASSERT_EQ(root.ReadXmlBytes(kHeader + open + close), 1);
  CXmlNode* n = &root;
  while (n->GetFirstChild()) n = n->GetFirstChild();
  // Levels count from 0, so the innermost of 256 nested elements is at level 255.
  EXPECT_EQ(n->GetClassLevel(), 255);
  // The tree writes and reads back.
  CXmlNode back;
  // The written form has line breaks and indentation that the input lacked, and it must still fit
  // the same depth limit.
  EXPECT_EQ(back.ReadXmlBytes(root.ToBytes()), 1);

  // One more level is refused.
  EXPECT_EQ(root.ReadXmlBytes(kHeader + "<D>" + open + close + "</D>"), 0);
}

// ---- Reader: what it refuses ----

TEST(XmlNodeReadTest, MalformedInputsAreRefusedAndLeaveTheNodeEmpty) {
  const struct {
    const char* why;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"declaration only", kHeader},
      {"no tag at all", "just text"},
      {"missing end tags", kHeader + "<R><A>1</A>"},
      {"end of file inside an end tag", kHeader + "<R><A>1</A></R"},
      {"end of file inside a start tag", kHeader + "<R><A"},
      {"end of file inside a text", kHeader + "<R><A>12"},
      {"mismatched end tag", kHeader + "<R><A>1</B></R>"},
      {"end tag that differs by a space", kHeader + "<R><A>1</A ></R>"},
      {"CDATA section", kHeader + "<R><A><![CDATA[x<y]]></A></R>"},
      {"document type with an internal subset", kHeader + "<!DOCTYPE R [<!ENTITY e \"x\">]><R></R>"},
      {"unterminated comment", kHeader + "<R><!-- </R>"},
      {"unterminated processing instruction", kHeader + "<R><? </R>"},
      {"end tag before any element", kHeader + "</R>"},
      {"empty tag", kHeader + "<R><></></R>"},
      {"a < inside a tag", kHeader + "<R><A<B>x</A<B></R>"},
      {"lone CP932 lead byte in a text", kHeader + "<R><A>\x81</A></R>"},
      {"byte that is no CP932 character", kHeader + "<R><A>\xFF</A></R>"},
      {"lead byte with a bad trail byte in a tag", kHeader + "<R><\x88\x20>x</\x88\x20></R>"},
  };
  // In the lone lead byte case the byte after \x81 is the < of the end tag, 0x3C. CP932 trail
  // bytes start at 0x40, so it cannot complete the character.
  for (const auto& c : cases) {
    CXmlNode root;
    // The node is filled first, so the check after the refusal also proves that the earlier tree
    // is cleared, not just that a fresh node stayed empty.
    ASSERT_EQ(root.ReadXmlBytes(kHeader + "<OLD><K>v</K></OLD>"), 1);
    EXPECT_EQ(root.ReadXmlBytes(c.bytes), 0) << c.why;
    EXPECT_EQ(Dump(root), "[0]=|") << c.why << ": no half-read tree is left";
  }
}

TEST(XmlNodeReadTest, EveryTruncationOfAGoodFileIsRefusedWithoutHarm) {
  CXmlNode sample;
  BuildSample(sample);
  sample.AddNodeTag("EMPTY");
  const std::string bytes = sample.ToBytes();
  // 7 is the length of "</ROOT>", so rootEnd is the first cut that keeps the whole end tag. Only
  // the closing CR LF follows it, which makes the last three cuts, with 0, 1 or 2 of those bytes,
  // the accepted ones.
  const size_t rootEnd = bytes.rfind("</ROOT>") + 7;
  CXmlNode whole;
  // The expected tree comes from a full read and not from sample, because reading changes some
  // nodes: EMPTY, for one, returns as a leaf holding whitespace.
  ASSERT_EQ(whole.ReadXmlBytes(bytes), 1);
  const std::string wholeTree = Dump(whole);
  // The bound is inclusive so that the uncut file is tried too.
  for (size_t n = 0; n <= bytes.size(); ++n) {
    CXmlNode root;
    const int r = root.ReadXmlBytes(bytes.substr(0, n));
    if (n < rootEnd) {
      EXPECT_EQ(r, 0) << "cut at " << n;
      EXPECT_EQ(root.GetChildCount(), 0) << "cut at " << n;
    } else {
      EXPECT_EQ(r, 1) << "cut at " << n;
      EXPECT_EQ(Dump(root), wholeTree) << "cut at " << n;
    }
  }
}

TEST(XmlNodeReadTest, CorruptedBytesNeverCrash) {
  CXmlNode sample;
  BuildSample(sample);
  const std::string good = sample.ToBytes();
  const char replacements[] = {'<', '>', '/', '&', '!', '?', '-', '\0', '\x81', '\xFF', ' '};
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::uint32_t seed = 12345;
  for (size_t pos = 0; pos < good.size(); ++pos) {
    for (char r : replacements) {
      std::string bad = good;
      bad[pos] = r;
      CXmlNode root;
      // A changed byte may leave the file well formed, such as a space in place of a letter in a
      // text. No particular tree is expected then, only one that survives being written and read
      // again.
      if (root.ReadXmlBytes(bad) == 1) {
        // Whatever was read writes and reads back.
        CXmlNode again;
        EXPECT_EQ(again.ReadXmlBytes(root.ToBytes()), 1) << "byte " << pos;
      } else {
        EXPECT_EQ(root.GetChildCount(), 0);
      }
    }
    // A few random bytes as well.
    seed = seed * 1664525u + 1013904223u;
    std::string bad = good;
    bad[pos] = static_cast<char>(seed >> 24);
    CXmlNode root;
    // The result is ignored on purpose: either answer is acceptable, and the check is that the
    // call returns at all.
    root.ReadXmlBytes(bad);
  }
}

TEST(XmlNodeReadTest, HostileSizesAreHandledWithoutRecursionOrBlowUp) {
  // Nesting far beyond the limit is refused (no recursion to overflow).
  std::string deep = kHeader;
  for (int i = 0; i < 200000; ++i) deep += "<a>";
  CXmlNode root;
  EXPECT_EQ(root.ReadXmlBytes(deep), 0);

  // A huge text and a huge tag are read whole.
  const std::string big(2 << 20, 'x');
  // The 2 MiB string serves once as a text and once as a tag name. The node is the one that just
  // refused the deep input, so this also shows that it can be used again after a refusal.
  ASSERT_EQ(root.ReadXmlBytes(kHeader + "<R><A>" + big + "</A><" + big + ">1</" + big + "></R>"), 1);
  CString text;
  ASSERT_NE(root.FindData("A", &text), nullptr);
  EXPECT_EQ(text.GetLength(), static_cast<int>(big.size()));
  EXPECT_NE(root.FindTag(CString(big)), nullptr);

  // Many siblings: one node per element.
  std::string wide = kHeader + "<R>";
  for (int i = 0; i < 100000; ++i) wide += "<V>1</V>";
  ASSERT_EQ(root.ReadXmlBytes(wide + "</R>"), 1);
  EXPECT_EQ(root.GetChildCount(), 100000);
  // Unclosed after them: refused and released.
  EXPECT_EQ(root.ReadXmlBytes(wide), 0);
}

// ---- Navigation and searches ----

TEST(XmlNodeSearchTest, FindTagIsPreOrderWithTheNodeItselfFirst) {
  CXmlNode root;
  ASSERT_EQ(root.ReadXmlBytes(kHeader + "<R><X><Y>1</Y><X>inner</X></X><Y>2</Y></R>"), 1);
  // Pre-order here is R, the outer X, its Y, the inner X, then the last Y. The flag of 1 checked
  // below tells the outer X from the inner one, which is a leaf.
  CXmlNode* outer = root.FindTag("X");
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->IsParent(), 1);
  // The search begins with the node it is called on, so finding a nested element of the same tag
  // means starting from a child.
  EXPECT_EQ(outer->FindTag("X"), outer);
  CString text;
  // Level 2 shows that the Y inside X is found before the Y directly under the root, although the
  // latter is closer to it.
  EXPECT_EQ(root.FindData("Y", &text)->GetClassLevel(), 2);
  EXPECT_EQ(text, "1");
  // The stale value proves that a failed search empties the caller's text instead of leaving it
  // alone.
  text = "stale";
  EXPECT_EQ(root.FindData("Z", &text), nullptr);
  EXPECT_EQ(text, "");
  EXPECT_EQ(root.FindTag("R"), &root);
}

TEST(XmlNodeSearchTest, FieldSplitting) {
  const struct {
    const char* text;
    std::vector<std::string> fields;
  } cases[] = {
      {"", {}},
      {"5", {"5"}},
      {",5", {"", "5"}},
      {"a,,b,", {"a", "", "b", ""}},
      {" 1 , 2", {" 1 ", " 2"}},
      {"砂,土", {"砂", "土"}},
  };
  // Each comma separates two fields, so "a,,b," gives four with the last one empty, and spaces are
  // kept. An empty text is the exception: it gives no field, not one empty field.
  for (const auto& c : cases) {
    CXmlNode root;
    root.SetTag("R", 1);
    root.AddNodeData("F", CString(c.text));
    CStringArray a;
    ASSERT_NE(root.FindData("F", &a), nullptr);
    EXPECT_EQ(Fields(a), c.fields) << c.text;
    CStringArray b;
    // Splitting through the node itself must agree with splitting through the search.
    root.FindTag("F")->GetDataWord(&b);
    EXPECT_EQ(Fields(b), c.fields) << c.text;
  }
  // Not found: the array is untouched.
  CXmlNode root;
  root.SetTag("R", 1);
  CStringArray a;
  a.Add("keep");
  // This differs from the search that fills a CString, which clears its output when nothing is
  // found; a caller that reuses an array must empty it itself.
  EXPECT_EQ(root.FindData("F", &a), nullptr);
  EXPECT_EQ(Fields(a), std::vector<std::string>{"keep"});
}

TEST(XmlNodeSearchTest, SiblingSearchesAndTheSharedChildCursor) {
  CXmlNode root;
  ASSERT_EQ(root.ReadXmlBytes(kHeader + "<R><F>1</F><G>x</G><F>2</F><H>y</H></R>"), 1);
  CXmlNode* f1 = root.GetFirstChild();
  ASSERT_EQ(f1->GetTag(), "F");
  CString text = "stale";
  // Only later siblings with the same tag count, so G is passed over and the second F is found.
  CXmlNode* f2 = f1->GetBrother(&text);
  ASSERT_NE(f2, nullptr);
  EXPECT_EQ(text, "2");
  // The sibling search left the parent's cursor on the sibling found.
  EXPECT_EQ(root.GetNextChild()->GetTag(), "H");
  EXPECT_EQ(f2->GetBrother(&text), nullptr);
  EXPECT_EQ(text, "");
  EXPECT_EQ(root.GetNextChild(), nullptr) << "a failed sibling search leaves the cursor past the end";

  // A search inside the node moves the cursor of the walk over its children.
  EXPECT_EQ(root.GetFirstChild(), f1);
  // The walk stood on the first F; the search leaves the cursor on G, so the next step gives the
  // second F and the walk never visits G. Code that walks children must not search the same node
  // inside the loop.
  ASSERT_NE(root.FindTag("G"), nullptr);
  EXPECT_EQ(root.GetNextChild(), f2);

  // A root has no siblings; a fresh node's cursor yields nothing.
  EXPECT_EQ(root.GetTagBrother(), nullptr);
  CXmlNode fresh;
  // A walk has to begin with GetFirstChild; GetNextChild alone does not start one.
  EXPECT_EQ(fresh.GetNextChild(), nullptr);
  EXPECT_EQ(fresh.GetFirstChild(), nullptr);
}

TEST(XmlNodeBuildTest, FlagsTextsAndSetTag) {
  CXmlNode root;
  // Flag 1 makes an element, which holds children and no text, so the text passed here is dropped.
  CXmlNode* a = root.AddChildNode("A", 1, "ignored");
  EXPECT_EQ(a->IsParent(), 1);
  EXPECT_EQ(a->GetDataWord(), "");
  EXPECT_EQ(a->GetParent(), &root);
  CXmlNode* b = root.AddChildNode("B", 0, "kept");
  EXPECT_EQ(b->IsParent(), 0);
  EXPECT_EQ(b->GetDataWord(), "kept");
  // AddNodeTag returns the new node, which allows the chaining: root 0, A 1, C 2 and D 3 are the
  // levels.
  a->AddNodeTag("C")->AddNodeData("D", CString("x"));
  EXPECT_EQ(root.FindTag("D")->GetClassLevel(), 3);

  root.SetTag("R", 1);  // flag 1 keeps the children
  EXPECT_EQ(root.GetChildCount(), 2);
  root.SetTag("R", 0);  // flag 0 drops them
  EXPECT_EQ(root.GetChildCount(), 0);
  EXPECT_EQ(root.IsParent(), 0);
  EXPECT_EQ(root.GetTag(), "R");

  // The root has flag 0 since the last SetTag, yet it still takes children and the searches find
  // them.
  root.AddNodeData("N", 3.14159, "%.2lf");
  root.AddNodeData("I", 255, "%06x");
  EXPECT_EQ(root.FindTag("N")->GetDataWord(), "3.14");
  EXPECT_EQ(root.FindTag("I")->GetDataWord(), "0000ff");
  root.DeleteAllChild();
  EXPECT_EQ(root.GetFirstChild(), nullptr);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
