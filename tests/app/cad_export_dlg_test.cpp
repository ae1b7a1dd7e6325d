// The CAD export dialog (272): the default export of the example project read
// by a DXF library, the automatic datum level, the file name and the refusals
// of the output, the title kept on closing, the layer grid, and the drawers'
// numbers worked out by hand (load hatches, scale marks, the datum level, the
// paper frame, staggered members and their area label).
#include <gtest/gtest.h>

#include <filesystem>

#include <cmath>
#include <cstdlib>
#include <set>

#include "app/application/app_command_ids.h"
#include "app/exchange/cad_export_dlg.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/shape.h"
#include "core/section/ground_line.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/load.h"
#include "core/section/suberi.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_result_waku.h"
#include "platform/core/cp932.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/dxf_file.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "tests/app/app_fixture.h"

namespace {


class CadExportDlg : public apptest::AppTest {
 protected:
  int Sent(UINT message, WPARAM w) {
    int n = 0;
    for (const auto& m : ui_->MainWindow()->Messages()) n += m.message == message && m.wParam == w;
    return n;
  }
  static const CZ_Dv5Gen6& Cad(DialogDriver& d) { return static_cast<CDv5ExportDlg&>(d.Dialog()).Drawing(); }
  static std::vector<const CadEntity*> OnLayer(const CZ_Dv5Gen6& cad, int layer) {
    std::vector<const CadEntity*> out;
    for (const CadEntity& e : cad.Entities())
      if (e.layer == layer) out.push_back(&e);
    return out;
  }
};

// A case with a planned ground line whose lowest point is at y = 23.4, the
// drawing area x -23 .. 57, y 10 .. 60.
std::unique_ptr<CCase> GroundCase() {
  auto c = std::make_unique<CCase>();
  c->CreateBasicShapeSet();
  CShape* g = c->GetShape(1, 0);
  for (const auto& [x, y] : {std::pair{-20.0, 40.0}, {10.0, 40.0}, {30.0, 23.4}, {50.0, 23.4}}) g->Add(x, y);
  c->SetArea(-23, 57, 60, 10);
  c->SetName("A/B:1");
  return c;
}

TEST_F(CadExportDlg, DefaultExportOfTheExampleIsReadByADxfLibrary) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-ezdxf is not installed (scripts/setup.sh installs it)";
  Start();
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  CCase* c = app_->GetCaseArray().GetActiveCasePtr();
  const std::string path = dir_.File("section.dxf");
  desktop_->ScriptFile(path.c_str());
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Dialog().Item<CComboBox>(CDv5ExportDlg::IDC_PAPER)->GetLBText(1), "A1  841 × 594");
    EXPECT_EQ(d.Selection(CDv5ExportDlg::IDC_PAPER), 1);
    EXPECT_EQ(d.Dialog().Item<CComboBox>(CDv5ExportDlg::IDC_SCALE)->GetLBText(3), "1:100");
    EXPECT_EQ(d.Selection(CDv5ExportDlg::IDC_SCALE), 3);
    d.Click(CDv5ExportDlg::IDC_OUTPUT);
    d.Cancel();
  });
  ui_->ClearShown();
  app_->OnCommand(ID_DV5_EXPORT);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "CAD出力が完了しました。");
  ASSERT_EQ(desktop_->FileChoices().size(), 1u);
  EXPECT_EQ(desktop_->FileChoices()[0].defaultExt, "dxf");
  EXPECT_EQ(desktop_->FileChoices()[0].filter, "DXF ﾌｧｲﾙ (*.dxf)|*.dxf||");
  // A1 at 1:100: half the paper is 100 / 1000 x 841 / 2 = 42.05 m wide and
  // 100 / 1000 x 594 / 2 = 29.7 m high around the area's centre; the title
  // is 20 mm, 2.0 m at 1:100.
  const double cx = (c->GetAreaLeft() + c->GetAreaRight()) / 2, cy = (c->GetAreaTop() + c->GetAreaBottom()) / 2;
  const std::string script = dir_.File("check.py");
  Write("check.py",
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "a = doc.audit()\n"
        "assert not a.has_errors, [str(e.message) for e in a.errors]\n"
        "names = ['HARA-TIKEI','KEIKAKU-TIKEI','STRATUM-KYOUKAI','STRATUM-POLYGON','SLIDE','SUII','KAJU','KIRETU',\n"
        "  'CARTOON','HOKYOZAI','HOKYOZAI-HTXT','NORIMEN','NORIMEN-HTXT','ARC-AREA','ASIBA','SLICE','SLICEINFO',\n"
        "  'TITLE','RESULT-LIST','DOSITU','DL-LINE','GREID','PAPER']\n"
        "for n in names: assert n in doc.layers, n\n"
        "msp = doc.modelspace()\n"
        "used = set(e.dxf.layer for e in msp)\n"
        "for n in ['STRATUM-POLYGON','ARC-AREA','SLICE','SLICEINFO','GREID']: assert n not in used, n\n"
        "for n in ['KEIKAKU-TIKEI','SUII','TITLE','DOSITU','DL-LINE','PAPER']: assert n in used, n\n"
        "cx, cy = float(sys.argv[2]), float(sys.argv[3])\n"
        "paper = msp.query('LWPOLYLINE[layer==\"PAPER\"]')[0]\n"
        "pts = [(round(x - cx, 6), round(y - cy, 6)) for x, y in paper.get_points('xy')]\n"
        "assert pts == [(42.05, 29.7), (-42.05, 29.7), (-42.05, -29.7), (42.05, -29.7), (42.05, 29.7)], pts\n"
        "title = msp.query('TEXT[layer==\"TITLE\"]')[0]\n"
        "assert abs(title.dxf.height - 2.0) < 1e-9, title.dxf.height\n"
        "assert title.dxf.text == sys.argv[4], title.dxf.text\n"
        "texts = [t.dxf.text for t in msp.query('TEXT[layer==\"DOSITU\"]')]\n"
        "assert '土質定数' in texts and '極限周面摩擦抵抗' in texts, texts\n");
  const std::string cmd = "/usr/bin/python3 " + script + " " + path + " " + std::to_string(cx) + " " +
                          std::to_string(cy) + " '" + c->GetCadTitle().c_str() + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST_F(CadExportDlg, AutomaticDatumLevel) {
  auto c = GroundCase();
  CDv5ExportDlg dlg;
  dlg.SetCase(c.get());
  EXPECT_EQ(dlg.CalcAutoDL(), 20.0);  // 23.4 rounded down to a multiple of 10
  CCase empty;
  dlg.SetCase(&empty);
  EXPECT_EQ(dlg.CalcAutoDL(), 0.0);  // no planned terrain
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Value(CDv5ExportDlg::IDC_DL), 20.0);
    EXPECT_FALSE(d.Enabled(CDv5ExportDlg::IDC_DL));
    // DL = 20.00 at both ends of the area: lines from x -23 and from x 57,
    // 4 m long, their texts 2 m in.
    const auto dl = OnLayer(Cad(d), 20);
    ASSERT_EQ(dl.size(), 4u);
    EXPECT_EQ(dl[0]->points[0].x, -23);
    EXPECT_EQ(dl[0]->points[1].x, -19);
    EXPECT_EQ(dl[1]->text, "DL＝20.00");
    EXPECT_EQ(dl[1]->points[0].x, -21);
    EXPECT_EQ(dl[2]->points[1].x, 53);
    EXPECT_EQ(dl[3]->points[0].x, 55);
    d.Focus(CDv5ExportDlg::IDC_AUTO_DL);  // leaving the title box redraws by itself
    const int refreshes = Cad(d).Refreshes();
    d.Click(CDv5ExportDlg::IDC_AUTO_DL);  // off: the value stays, the box opens, nothing is drawn anew
    EXPECT_EQ(d.Value(CDv5ExportDlg::IDC_DL), 20.0);
    EXPECT_TRUE(d.Enabled(CDv5ExportDlg::IDC_DL));
    EXPECT_EQ(Cad(d).Refreshes(), refreshes);
    d.Type(CDv5ExportDlg::IDC_DL, "12.5");
    EXPECT_GT(Cad(d).Refreshes(), refreshes);
    EXPECT_EQ(OnLayer(Cad(d), 20)[1]->text, "DL＝12.50");
    d.Type(CDv5ExportDlg::IDC_DL, "");  // no datum level: no marks
    EXPECT_TRUE(OnLayer(Cad(d), 20).empty());
    d.Click(CDv5ExportDlg::IDC_AUTO_DL);  // on again: the automatic value and a redraw
    EXPECT_EQ(d.Value(CDv5ExportDlg::IDC_DL), 20.0);
    EXPECT_EQ(OnLayer(Cad(d), 20).size(), 4u);
    d.Cancel();
  });
  ShowDv5ExportDlg(c.get(), 0, SHOWINFO{});
}

TEST_F(CadExportDlg, OutputNamesTheFileAndTellsWhatHappened) {
  auto c = GroundCase();
  desktop_->ScriptFile("");  // cancelled: nothing written, nothing said
  desktop_->ScriptFile(dir_.File("no/such/folder/x.dxf").c_str());
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
    d.Click(CDv5ExportDlg::IDC_OUTPUT);
    EXPECT_TRUE(ui_->Shown().empty());
    d.Click(CDv5ExportDlg::IDC_OUTPUT);
    ASSERT_EQ(ui_->Shown().size(), 1u);
    EXPECT_EQ(ui_->Shown()[0].text, "CAD出力に失敗しました。\n" + dir_.File("no/such/folder/x.dxf"));
    ui_->ClearShown();
    d.Click(CDv5ExportDlg::IDC_ALL_OFF);
    EXPECT_TRUE(Cad(d).Entities().empty());  // the preview is empty
    d.Click(CDv5ExportDlg::IDC_OUTPUT);
    ASSERT_EQ(ui_->Shown().size(), 1u);
    EXPECT_EQ(ui_->Shown()[0].text, "表示レイヤが全てOFFになっています。");
    d.Cancel();
  });
  ShowDv5ExportDlg(c.get(), 0, SHOWINFO{});
  ASSERT_EQ(desktop_->FileChoices().size(), 2u);  // none after all layers went off
  EXPECT_EQ(std::filesystem::path(desktop_->FileChoices()[0].initialPath.str()).filename().string(), "標準断面図_A／B：1");
  EXPECT_TRUE(dir_.Entries().size() <= 2u);  // no partial file anywhere
}

TEST_F(CadExportDlg, AChangedTitleIsKeptOnClosingAndMarksTheProjectOnce) {
  auto c = GroundCase();
  c->SetCadTitle("標準断面図");
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(CDv5ExportDlg::IDC_TITLE), "標準断面図");
    d.Cancel();
  });
  ShowDv5ExportDlg(c.get(), 0, SHOWINFO{});
  EXPECT_EQ(Sent(UM_SET_MODIFIED, 1), 0);  // unchanged: nothing marked
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
    d.Type(CDv5ExportDlg::IDC_TITLE, "A-A断面");
    d.Leave(CDv5ExportDlg::IDC_TITLE);  // the title is taken when the box is left
    const auto title = OnLayer(Cad(d), 17);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0]->text, "A-A断面");
    EXPECT_EQ(title[0]->height, 20.0);
    d.Cancel();
  });
  ShowDv5ExportDlg(c.get(), 0, SHOWINFO{});
  EXPECT_EQ(c->GetCadTitle(), "A-A断面");
  EXPECT_EQ(Sent(UM_SET_MODIFIED, 1), 1);
}

TEST_F(CadExportDlg, LayerGridButtonsAndClicks) {
  auto c = GroundCase();
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
    auto& dlg = static_cast<CDv5ExportDlg&>(d.Dialog());
    GridDriver g(d.Dialog(), CDv5ExportDlg::IDC_LAYER_GRID);
    EXPECT_EQ(g.Text(2, 1), "原地形線");
    EXPECT_EQ(g.Text(3, 23), "PAPER");
    for (int i = 0; i < CDv5ExportDlg::kLayers; ++i)
      EXPECT_EQ(dlg.GetLayerFlag(i), (i == 3 || i == 13 || i == 15 || i == 16 || i == 21) ? 0 : 1) << i;
    EXPECT_FALSE(OnLayer(Cad(d), 22).empty());
    d.Focus(CDv5ExportDlg::IDC_LAYER_GRID);
    g.Click(1, 23);  // the paper frame off
    EXPECT_EQ(dlg.GetLayerFlag(22), 0);
    EXPECT_TRUE(OnLayer(Cad(d), 22).empty());
    g.Click(2, 22);  // a click beside the check column changes nothing
    EXPECT_EQ(dlg.GetLayerFlag(21), 0);
    d.Click(CDv5ExportDlg::IDC_ALL_ON);
    EXPECT_EQ(g.Text(1, 22), "1");
    // Scale marks of the area x -23 .. 57: from -20 (the multiple of 10 at or
    // above -23) to 50, every 10 m: 8 marks with their labels.
    std::vector<CString> xs;
    for (const CadEntity* e : OnLayer(Cad(d), 21))
      if (e->kind == CadEntity::Text && e->angle != 0) xs.push_back(e->text);
    EXPECT_EQ(xs, (std::vector<CString>{"-20", "-10", "0", "10", "20", "30", "40", "50"}));
    d.Click(CDv5ExportDlg::IDC_RESET_LAYERS);
    EXPECT_EQ(dlg.GetLayerFlag(21), 0);
    EXPECT_EQ(dlg.GetLayerFlag(22), 1);
    d.Cancel();
  });
  ShowDv5ExportDlg(c.get(), 0, SHOWINFO{});
}

TEST_F(CadExportDlg, DistributedLoadHatchesEveryMetreInside) {
  auto c = GroundCase();
  auto* load = new CSpKaju;
  load->m_type = CSpKaju::TYPE_BUNPU;
  load->m_x1 = -15;
  load->m_x2 = -11.5;  // 3.5 m on the flat crest at y = 40
  load->m_q1 = load->m_q2 = 10;
  c->GetSpArray(5)->Add(load);
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
    std::vector<double> hatches;
    for (const CadEntity* e : OnLayer(Cad(d), 6))
      if (e->kind == CadEntity::Polyline && e->points.size() == 2 && e->points[0].x == e->points[1].x) {
        hatches.push_back(e->points[0].x);
        EXPECT_EQ(e->points[0].y, 40);
        EXPECT_EQ(e->points[1].y, 41);
      }
    EXPECT_EQ(hatches, (std::vector<double>{-14, -13, -12}));  // 1, 2, 3 m from the start
    d.Cancel();
  });
  ShowDv5ExportDlg(c.get(), 0, SHOWINFO{});
}

// Three members of one stage-2 arrangement, 5, 6 and 5 m long, driven
// level into the slope from (10, 40) down to (30, 23.4), which is facing
// area 0; the ground falls to the right.
CHokyoPattern* ThreeMembers(CCase* c) {
  CHokyoArea& area = c->GetStg2EnginePtr()->Area[0];
  area.UpperPt = CDPoint(10, 40);
  area.LowerPt = CDPoint(30, 23.4);
  area.LineType = CHokyoArea::LINE_STRAIGHT;
  auto* p = new CHokyoPattern;
  const double rows[3][3] = {{15, 35.85, 5}, {20, 31.7, 6}, {25, 27.55, 5}};
  for (const auto& r : rows) {
    auto* m = new CHokyozai;
    m->SetTopBottom(CDPoint(r[0], r[1]), CDPoint(r[0] - r[2], r[1]));
    m->SetSuiheiKankaku(1.5);
    p->Add(m);
  }
  c->SetHkPattern(p, true);
  return p;
}

TEST_F(CadExportDlg, MembersStaggeredAndTheirAreaLabel) {
  auto c = GroundCase();
  ThreeMembers(c.get());
  c->GetStg2EnginePtr()->HaitiKousei = 1;
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
    const CZ_Dv5Gen6& cad = Cad(d);
    ASSERT_EQ(cad.LineStyles()[0].name, "補強材(千鳥配置)");
    const auto members = OnLayer(cad, 9);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0]->style, -1);
    EXPECT_EQ(members[1]->style, 10);  // the first style defined: the second member is staggered
    EXPECT_EQ(members[2]->style, -1);
    double dist = 0;
    ASSERT_EQ(c->GetStg2EnginePtr()->GetHanAreaID(c.get(), c->GetHkPattern(2), 0, &dist), 0);
    // One area: its label at the first member, lengths 5000 to 6000, the
    // leader 8.5 long towards the slope's rise (left: d = -1) from the tip
    // (10, 35.85): (9, 34.85), then (10 - 8.5, 34.85).
    std::vector<const CadEntity*> leaders, numbers, angles;
    for (const CadEntity* e : OnLayer(cad, 10)) {
      if (e->kind == CadEntity::Leader) leaders.push_back(e);
      if (e->kind == CadEntity::Text) numbers.push_back(e);
      if (e->kind == CadEntity::AngleDimension) angles.push_back(e);
    }
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_EQ(leaders[0]->text, "鉄筋挿入工 (×5000～6000) ctc＝1.5m");
    ASSERT_EQ(leaders[0]->points.size(), 3u);
    EXPECT_EQ(leaders[0]->points[1].x, 9);
    EXPECT_EQ(leaders[0]->points[2].x, 1.5);
    EXPECT_EQ(leaders[0]->points[2].y, 35.85 - 1.0);
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers[2]->text, "3");
    EXPECT_EQ(numbers[2]->points[0].x, 19.5);  // the tip (20, 27.55) + 0.5 along the member
    EXPECT_EQ(angles.size(), 1u);  // at the last member of the area
    d.Cancel();
  });
  ShowDv5ExportDlg(c.get(), 2, SHOWINFO{});
}

// The direction of the members in the angle note, as the arrangement
// dialogs set it in the stage-2 engine, written into the DXF file as a text
// of the members' text layer; the angle dimension's flag 0 with a direction.
TEST_F(CadExportDlg, MembersDirectionNoteIsWritten) {
  const struct {
    const char* what;
    int method, perpendicular, upward;
    const char* note;  // null: no note
  } cases[] = {
      {"no direction", 0, 0, 0, nullptr},
      {"perpendicular to the face", 0, 1, 0, "のり面に直角 "},
      {"the unit net perpendicular", 8, 1, 0, "地表面に対して直角 "},
      {"the unit net tilted upward 12.5 degrees", 8, 1, 1, "地表面に対して直角から上向きに12.50(°) "},
      {"upward without the perpendicular rule", 8, 0, 1, nullptr},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = GroundCase();
    ThreeMembers(c.get());
    c->SetKohoType(k.method);
    CStg2Engine* e = c->GetStg2EnginePtr();
    e->KakudoChokkaku = k.perpendicular;
    e->UtnKatamuki = k.upward;
    e->UtnKatamukiKakudo = 12.5;
    const std::string path = dir_.File(std::string("note") + std::to_string(&k - cases) + ".dxf");
    desktop_->ScriptFile(path.c_str());
    desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
      for (const CadEntity* a : OnLayer(Cad(d), 10))
        if (a->kind == CadEntity::AngleDimension) { EXPECT_EQ(a->flag, k.note ? 0 : 1); }
      d.Click(CDv5ExportDlg::IDC_OUTPUT);
      d.Cancel();
    });
    ShowDv5ExportDlg(c.get(), 2, SHOWINFO{});
    // The texts of the members' layer in the file: the three numbers, the
    // dimensions' lengths and the note.
    const std::string dxf = Cp932ToUtf8(plat::ReadFileBytes(path.c_str()));
    int notes = 0;
    for (size_t at = dxf.find("\r\nTEXT\r\n"); at != std::string::npos; at = dxf.find("\r\nTEXT\r\n", at + 1)) {
      const size_t layer = dxf.find("\r\n  8\r\n", at);
      const size_t text = dxf.find("\r\n  1\r\n", at);
      // Each group code line "\r\n  8\r\n" is 7 bytes with its line ends.
      if (dxf.compare(layer + 7, 15, "HOKYOZAI-HTXT\r\n") != 0) continue;
      const std::string value = dxf.substr(text + 7, dxf.find("\r\n", text + 7) - text - 7);
      if (value.find("直角") == std::string::npos) continue;
      ++notes;
      EXPECT_EQ(value, k.note);
    }
    EXPECT_EQ(notes, k.note ? 1 : 0);
  }
}

TEST_F(CadExportDlg, ResultTableIsWiderWithTheEarthquakeCheck) {
  for (int quake : {0, 1}) {
    auto c = GroundCase();
    ThreeMembers(c.get());
    auto* slip = new CSpSuberi;
    for (const auto& [x, y] : {std::pair{5.0, 40.0}, {30.0, 15.0}, {55.0, 23.4}}) slip->Add(x, y);
    c->SetSuberiST3(3, slip);
    c->SetQuake(quake);
    c->SetRepeatCase(0);  // the specified values before reinforcement
    c->SetSiteiFs(1.1, 0);
    c->SetSiteiPr(55.5, 0);
    desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
      // The area's centre x is (-23 + 57) / 2 = 17: the rules run from
      // 17 - 4 = 13 to 17 + 2e, e = 2 without and 4 with the earthquake.
      double right = 0;
      std::vector<CString> texts;
      for (const CadEntity* e : OnLayer(Cad(d), 18)) {
        if (e->kind == CadEntity::Polyline) right = std::max(right, e->points[1].x);
        if (e->kind == CadEntity::Text) texts.push_back(e->text);
      }
      EXPECT_EQ(right, quake ? 25.0 : 21.0);
      ASSERT_EQ(texts.size(), 6u);
      EXPECT_EQ(texts[0], "必要抑止力(kN/m)");
      if (!quake) {
        EXPECT_EQ(texts[1], "Pr＝55.5kN/m");
        EXPECT_EQ(texts[3], "Fs＝1.100");
      } else {
        EXPECT_EQ(texts[3].Find("Fs＝1.100("), 0);
      }
      d.Cancel();
    });
    ShowDv5ExportDlg(c.get(), 3, SHOWINFO{});
  }
}

}  // namespace

namespace {

class CadExportSlices : public CadExportDlg {};

// The example's slip surface A at stage 1: the slices numbered from 1, and
// the information layer by the view's flags.
TEST_F(CadExportSlices, SlicesAndTheirInformationFollowTheFlags) {
  Start();
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  CCase* c = app_->GetCaseArray().GetActiveCasePtr();
  ASSERT_NE(c->GetSuberiST1(0), nullptr);
  struct Row {
    const char* what;
    SHOWINFO info;
    bool any;
  };
  SHOWINFO numberOnly{}, alpha{}, all{};
  numberOnly.Show = numberOnly.Number = 1;
  alpha.Show = alpha.Theta = 1;
  all = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  const Row rows[] = {{"number only", numberOnly, false}, {"α only", alpha, true}, {"all", all, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), CDv5ExportDlg::IDC_LAYER_GRID);
      d.Focus(CDv5ExportDlg::IDC_LAYER_GRID);
      g.Click(1, 16);  // the slices on
      g.Click(1, 17);  // and their information
      std::vector<CString> numbers;
      for (const CadEntity* e : OnLayer(Cad(d), 15))
        if (e->kind == CadEntity::Text) numbers.push_back(e->text);
      ASSERT_GT(numbers.size(), 3u);
      EXPECT_EQ(numbers[0], "1");
      EXPECT_EQ(numbers[1], "2");
      const auto info = OnLayer(Cad(d), 16);
      EXPECT_EQ(!info.empty(), row.any);
      int alphas = 0, leaders = 0;
      for (const CadEntity* e : info) {
        alphas += e->kind == CadEntity::Text && e->text.Find("α") == 0;
        leaders += e->kind == CadEntity::Polyline;
      }
      if (row.any) {
        EXPECT_EQ(alphas, static_cast<int>(numbers.size()));  // one base angle a slice
      }
      if (&row == &rows[2]) {
        EXPECT_GT(leaders, 0);  // the centroid columns move the side columns down
      }
      d.Cancel();
    });
    ShowDv5ExportDlg(c, 1, row.info);
  }
}

}  // namespace

namespace {

// The example's stage-1 search on the arc-area layer: a value of every node
// that has one, 4.0 high whatever the scale, and the grid of trial centres.
TEST_F(CadExportSlices, SearchValuesAndTheCentreGrid) {
  Start();
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  CCase* c = app_->GetCaseArray().GetActiveCasePtr();
  ASSERT_TRUE(c->IsRepeatCase());
  for (int stage : {0, 1}) {
    desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), CDv5ExportDlg::IDC_LAYER_GRID);
      d.Focus(CDv5ExportDlg::IDC_LAYER_GRID);
      g.Click(1, 14);  // the arc area on
      d.Select(CDv5ExportDlg::IDC_SCALE, 1);  // 1:500: the values keep their 4.0
      int values = 0, lines = 0;
      for (const CadEntity* e : OnLayer(Cad(d), 13)) {
        if (e->kind == CadEntity::Text) {
          ++values;
          EXPECT_EQ(e->height, 4.0);
        }
        lines += e->kind == CadEntity::Polyline;
      }
      if (stage == 0) {
        EXPECT_EQ(values + lines, 0);  // stage 0 draws no search
      } else {
        EXPECT_GT(values, 0);
        EXPECT_GT(lines, 2);
      }
      d.Cancel();
    });
    ShowDv5ExportDlg(c, stage, SHOWINFO{});
  }
}

}  // namespace

namespace {

// The paper frame and the title follow the paper and the scale: half the
// paper is d / 1000 x W / 2 by d / 1000 x H / 2 around the area's centre
// (17, 35); the title is 20 x f mm high, f = 100 / d.
TEST_F(CadExportDlg, PaperAndScaleSetTheFrameAndTheTitleSize) {
  auto c = GroundCase();
  struct Row {
    int paper, scale;
    double hw, hh, title;
  };
  const Row rows[] = {
      {3, 3, 21.0, 14.85, 20.0},       // A3 420 x 297 at 1:100
      {1, 4, 21.025, 14.85, 40.0},     // A1 841 x 594 at 1:50
      {5, 0, 515.0, 364.0, 2.0},       // JIS B1 1030 x 728 at 1:1000
  };
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
    for (const Row& r : rows) {
      SCOPED_TRACE(r.paper);
      const int layouts = Cad(d).Layouts();
      d.Select(CDv5ExportDlg::IDC_PAPER, r.paper);
      d.Select(CDv5ExportDlg::IDC_SCALE, r.scale);
      EXPECT_EQ(Cad(d).Layouts(), layouts + 2);  // each change fits the layout anew
      const auto paper = OnLayer(Cad(d), 22);
      ASSERT_EQ(paper.size(), 1u);
      ASSERT_EQ(paper[0]->points.size(), 5u);
      EXPECT_NEAR(paper[0]->points[0].x, 17 + r.hw, 1e-9);
      EXPECT_NEAR(paper[0]->points[0].y, 35 + r.hh, 1e-9);
      EXPECT_NEAR(paper[0]->points[2].x, 17 - r.hw, 1e-9);
      EXPECT_NEAR(OnLayer(Cad(d), 17)[0]->height, r.title, 1e-9);
    }
    // Enter in the title box moves on and closes nothing.
    d.Focus(CDv5ExportDlg::IDC_TITLE);
    d.Enter();
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
  ShowDv5ExportDlg(c.get(), 0, SHOWINFO{});
}

}  // namespace

namespace {

// The facing label of each kind of result: frames with their section and
// spans in mm (b×h×l2×l1, the trapezoid b1・b2), the sprayed facings and
// the named secondary products by name alone, any other product with its
// sizes; the leader lengths 8, 9, 7, 5 and 8.
TEST(CadFacingLabels, ByTheKindOfTheResult) {
  CHanJouken jouken;
  struct Row {
    int kind, hanType;
    const char* size;
    double length;
  };
  const Row rows[] = {
      {0, 0, " (200×300×2000×1500)", 8},   // cast frame
      {17, 3, " (150・250×300×1800×1200)", 9},  // trapezoid frame
      {12, 2, "", 7},                      // sprayed facing
      {8, 1, "", 5},                       // LL method: name alone
      {1, 1, " (1000×500×150)", 8},        // another secondary product
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    jouken.m_nKindHan = r.kind;
    std::unique_ptr<CHanResult> res(CHanResult::CreateHanResult(r.hanType));
    res->SetData(&jouken, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (auto* w = dynamic_cast<CHanResultWaku*>(res.get())) {
      w->GetResWaku()->m_Waku.m_dB = 200;
      w->GetResWaku()->m_Waku.m_dH = 300;
      w->GetResWaku()->m_dSpan[0] = 1.5;
      w->GetResWaku()->m_dSpan[1] = 2.0;
    }
    if (auto* t = dynamic_cast<CHanResultDaik*>(res.get())) {
      t->m_ResDaik.m_Daik.m_dJoumen = 150;
      t->m_ResDaik.m_Daik.m_dKamen = 250;
      t->m_ResDaik.m_Daik.m_dH = 300;
      t->m_ResDaik.m_dSpan[0] = 1.2;
      t->m_ResDaik.m_dSpan[1] = 1.8;
    }
    if (auto* n = dynamic_cast<CHanResultNiji*>(res.get())) {
      n->m_Res.Niji.Tate = 1000;
      n->m_Res.Niji.Yoko = 500;
      n->m_Res.Niji.Atusa = 150;
    }
    const CadFacingLabel l = CadFacingLabelOf(*res);
    EXPECT_EQ(l.size, r.size);
    EXPECT_EQ(l.length, r.length);
    if (r.kind == 0) {
      EXPECT_EQ(l.name, "吹付のり枠工");
    }
  }
}

}  // namespace

namespace {

// The scaffolding of stage 2: its outline, the area label leaning away from
// the slope's rise (d = -1 here) from the outline's second point E = (12, 41),
// and the width of the estimate conditions (2.0 m by default) dimensioned
// 1.0 above, its left end first: F = (12 - 2, 41).
TEST_F(CadExportDlg, ScaffoldingWithItsAreaAndWidth) {
  auto c = GroundCase();
  CHokyoPattern* p = ThreeMembers(c.get());
  auto* outline = new CShape;
  for (const auto& [x, y] : {std::pair{14.0, 36.0}, {12.0, 41.0}, {14.0, 41.0}}) outline->Add(x, y);
  p->GetAsibaArray()->Add(outline);
  for (int stage : {2, 4}) {
    desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
      const auto layer = OnLayer(Cad(d), 14);
      if (stage == 4) {
        EXPECT_TRUE(layer.empty());  // no scaffolding during construction
        d.Cancel();
        return;
      }
      ASSERT_EQ(layer.size(), 3u);
      EXPECT_EQ(layer[0]->kind, CadEntity::Polyline);
      EXPECT_EQ(layer[1]->text, "仮設足場 0.00m2");
      ASSERT_EQ(layer[1]->points.size(), 3u);
      EXPECT_EQ(layer[1]->points[1].x, 13);
      EXPECT_EQ(layer[1]->points[2].x, 16.5);
      EXPECT_EQ(layer[1]->points[2].y, 42);
      ASSERT_EQ(layer[2]->kind, CadEntity::Dimension);
      EXPECT_EQ(layer[2]->points[0].x, 10);
      EXPECT_EQ(layer[2]->points[0].y, 42);
      EXPECT_EQ(layer[2]->points[1].x, 12);
      EXPECT_EQ(layer[2]->style, layer[1]->style);  // both in "寸法線"
      d.Cancel();
    });
    ShowDv5ExportDlg(c.get(), stage, SHOWINFO{});
  }
}

}  // namespace

namespace {

// A case without terrain, strata, pattern or results, and no case at all,
// draw what they have at every stage with every layer on, and export.
TEST_F(CadExportDlg, EmptyCasesDrawWhatTheyHave) {
  CCase bare;
  CCase basic;
  basic.CreateBasicShapeSet();
  for (CCase* c : {&bare, &basic, static_cast<CCase*>(nullptr)}) {
    for (int stage = 0; stage <= 4; ++stage) {
      desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
        d.Click(CDv5ExportDlg::IDC_ALL_ON);
        EXPECT_EQ(Cad(d).Layers().size(), 23u);
        EXPECT_EQ(OnLayer(Cad(d), 22).size(), c ? 1u : 0u);  // the paper frame of the case's area
        d.Cancel();
      });
      ShowDv5ExportDlg(c, stage, SHOWINFO{});
    }
  }
  const std::string path = dir_.File("empty.dxf");
  desktop_->ScriptFile(path.c_str());
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
    d.Click(CDv5ExportDlg::IDC_OUTPUT);
    d.Cancel();
  });
  ShowDv5ExportDlg(nullptr, 0, SHOWINFO{});
  EXPECT_EQ(std::filesystem::path(desktop_->FileChoices().back().initialPath.str()).filename().string(), "標準断面図");
  EXPECT_TRUE(plat::ReadDxfPolylines(plat::ReadFileBytes(path.c_str())).has_value());
}

}  // namespace

namespace {

// Every layer of the example at stage 1 (slip arcs with their radii, slices,
// slice information with circles, search values, rotated scale labels): the
// file passes the DXF library's audit too.
TEST_F(CadExportDlg, EveryLayerAtStage1PassesTheAudit) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-ezdxf is not installed (scripts/setup.sh installs it)";
  Start();
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  CCase* c = app_->GetCaseArray().GetActiveCasePtr();
  const std::string path = dir_.File("all.dxf");
  desktop_->ScriptFile(path.c_str());
  std::set<int> kinds;
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
    d.Click(CDv5ExportDlg::IDC_ALL_ON);
    for (const CadEntity& e : Cad(d).Entities()) kinds.insert(e.kind);
    d.Click(CDv5ExportDlg::IDC_OUTPUT);
    d.Cancel();
  });
  SHOWINFO all = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  ShowDv5ExportDlg(c, 1, all);
  EXPECT_TRUE(kinds.count(CadEntity::Arc) && kinds.count(CadEntity::Circle) && kinds.count(CadEntity::Text));
  Write("audit.py",
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "a = doc.audit()\n"
        "assert not a.has_errors, [str(e.message) for e in a.errors]\n"
        "msp = doc.modelspace()\n"
        "assert len(msp.query('ARC[layer==\"SLIDE\"]')) > 0\n"
        "assert len(msp.query('CIRCLE[layer==\"SLICEINFO\"]')) > 0\n"
        "assert len(msp.query('TEXT[layer==\"ARC-AREA\"]')) > 0\n");
  EXPECT_EQ(std::system(("/usr/bin/python3 " + dir_.File("audit.py") + " " + path).c_str()), 0);
}

}  // namespace

namespace {

// Stage 4 with its dialog shown: the excavation level's text between the
// first and the last planned point at that level (none for a level no point
// meets), the safety factor with it when it is above 0, and the members not
// yet installed in the grey style even in a staggered row.
TEST_F(CadExportDlg, ConstructionStageTextsAndMembers) {
  auto c = GroundCase();
  CHokyoPattern* p = ThreeMembers(c.get());
  c->SetHkPattern(nullptr, false);
  c->GetStg4EnginePtr()->SetWorkHkPattern(p);
  p->GetHokyozaiPtr(1)->SetUse(0);
  c->GetStg2EnginePtr()->HaitiKousei = 1;
  CStg4DanInfo dan;
  c->GetStg4EnginePtr()->SetShowDlg(1);
  c->GetStg4EnginePtr()->SetSelDanInfoPtr(&dan, 0);
  struct Row {
    double level, fs;
    const char* text;
    double x;
  };
  const Row rows[] = {
      {40, NO_VALUE, "H=40.000", -5},          // (-20, 40) and (10, 40)
      {23.4, 1.234, "H=23.400 Fs=1.234", 40},  // (30, 23.4) and (50, 23.4)
      {35, 1.0, nullptr, 0},                   // no planned point at 35
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    dan.Hyoukou = r.level;
    dan.MinFs = r.fs;
    desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
      d.Click(CDv5ExportDlg::IDC_ALL_ON);
      std::vector<const CadEntity*> texts;
      for (const CadEntity* e : OnLayer(Cad(d), 3))
        if (e->kind == CadEntity::Text) texts.push_back(e);
      if (r.text) {
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, r.text);
        EXPECT_EQ(texts[0]->points[0].x, r.x);
      } else {
        EXPECT_TRUE(texts.empty());
      }
      const auto members = OnLayer(Cad(d), 9);
      ASSERT_EQ(members.size(), 3u);
      EXPECT_EQ(Cad(d).LineStyles()[3].name, "補強材(未施工)");
      EXPECT_EQ(members[1]->style, 13);  // the fourth style: not installed
      EXPECT_EQ(members[2]->style, -1);  // the third member: the alternation counted the second
      EXPECT_TRUE(OnLayer(Cad(d), 14).empty());  // no scaffolding in stage 4
      d.Cancel();
    });
    ShowDv5ExportDlg(c.get(), 4, SHOWINFO{});
  }
  c->GetStg4EnginePtr()->SetSelDanInfoPtr(nullptr, -1);
}

}  // namespace
