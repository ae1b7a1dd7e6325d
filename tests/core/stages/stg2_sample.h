// A stage-2 engine with a value of its own in every setting, shared by the
// stage-2 engine tests.
#pragma once

#include "core/stages/stg2_engine.h"

namespace stg2_test {

// Every stored setting differs from its default (and from its neighbours);
// the settings that are not stored differ too. Two material ranges.
inline void Fill(CStg2Engine& e) {
  e.KankakuFrom = 1.25;
  e.KankakuTo = 2.5;
  e.KankakuPitch = 0.25;
  // With this set, GetKankakuPtrn takes its spacings from KankakuList and not from the range
  // above. All five entries are positive, so none is skipped and the walk has five spacings.
  e.KankakuNini = 1;
  const double list[5] = {1.125, 1.375, 1.625, 2.125, 2.375};
  for (int i = 0; i < 5; ++i) e.KankakuList[i] = list[i];
  // The rows to try are 2, 5 and 7: the next step, 8, would pass the end, so the end closes the
  // list.
  e.DanFrom = 2;
  e.DanTo = 7;
  e.DanPitch = 3;
  e.KakudoFrom = 5.5;
  e.KakudoTo = 25.5;
  e.KakudoPitch = 2.5;
  // The angle dimension shrinks to one trial whose GetAnglePtrn is NO_VALUE; the range 5.5 to 25.5
  // is held but not walked.
  e.KakudoChokkaku = 1;
  e.UtnKatamuki = 1;
  e.UtnKatamukiKakudo = 12.5;
  e.UtnKakudoMin = 3.5;
  e.TateMode = 1;
  e.TateBairitu = 1.125;
  e.TateKotei = 1.75;
  // Mode 1 makes GetNagasaPtrn read the L2 range below, giving 1.5, 2.25, 3.0 and 3.5, and not
  // LFrom to LTo.
  e.NagasaMode = 1;
  e.NagasaOld = 4.5;
  e.MarumeOn = 0;
  e.MarumeTani = 0.25;
  e.YochoVal = 0.375;
  e.YochoOn = 1;
  e.TaisyoSuberi[0] = 0;
  e.TaisyoSuberi[2] = 0;
  e.L2Saiteki = 1;
  e.LFrom = 3.0;
  e.LTo = 6.0;
  e.LPitch = 0.5;
  e.Lmin = 2.5;
  e.L2From = 1.5;
  e.L2To = 3.5;
  e.L2Pitch = 0.75;
  e.L2min = 1.25;
  e.HaitiKousei = 1;
  e.Incident.PatternUTN[1].flag = 0;
  e.Incident.SeracRule = 3;
  e.Incident.NnfValue[0] = 12.0;
  e.Incident.PatternGTF[2].SetData(1.75, 1.25, 1);
  e.Incident.PatternESN[4].flag = 0;
  e.Incident.PatternEGH[5].SetData(1.5, 1.25, 1);
  e.Incident.PatternHAL[2].flag = 0;
  e.Area[0].UpperPt.SetData(10.0, 20.0, 0);
  e.Area[0].LowerPt.SetData(4.0, 8.0, 0);
  e.Area[0].NoriLength = 13.5;
  e.Area[0].Memo = "上段";
  e.Area[3].Name = "法面 B";
  e.Area[3].Priority = 1;
  e.Area[0].Priority = 4;
  e.Area[3].StartType = 2;
  e.Area[3].StartValue[1] = 0.6;
  // AddMatName appends, so the engine passed in must have no ranges yet; a second Fill would leave
  // four.
  e.AddMatName("ネジ節棒鋼", "AS345メッキボルト", "D19", "D25");
  e.AddMatName("異形棒鋼", "異形棒鋼（SD345）", "D22", "D29");

  e.SetUseFushoku(1);
  // At 0 each size's own drilling diameter counts, so the 65.0 set next is only held.
  e.SetSakukouSelect(0);
  e.SetSakukouVal(65.0);
  e.SetKyodo(24.0);
  e.SetFutyaku(0, 0.8);
  e.SetFutyaku(1, 1.2);
  e.SetFutyaku(2, 1.0);
  e.SetUseParts(1);
  // Part 2 answers to IsPartsFlat, and only while SetUseParts is on.
  e.SetPartsSelect(2);
  e.SetPartsHani(3);
  e.SetPartsHaniY1(12.5);
  e.SetPartsHaniY2(4.25);
  e.SetSckId(4);
  e.SetFsa(0, 1.5);
  e.SetFsa(1, 1.25);
  e.SetFsa(2, 1.375);
  e.SetMyu(0.7);
  e.SetRamda(0.8);
  e.SetTypeSendan(0);
  e.SetAlfaType(3);
  e.SetTeikoType(2);
  e.SetHikitomeType(0);
  e.SetHikinukiType(1);
  e.SetFixedAlfa(35.5);
  e.SetFixedAlfaCenterSlide(28.5);

  e.NnfKokaAlpha = 0.625;
  e.NnfNValue = 30;
  e.NnfSoilType = 2;
  e.NnfTableSet = 1;
  e.NnfFaiIndex = 3;
  e.Lmax = 12.5;
  e.NnfSiteiKeisu = 1;
  e.NnfUseFixedAlfa = 1;
  e.SetHokyoHosei(1);
  e.SetZeroHosei(1);
  e.SetHoseiAngle(-7.5);
  e.NnfChokkaku = 0;
  e.NnfKakudo = 15.5;
  // At any one index the four arrays differ, e.g. 0.5, 2, 0.25 and 0.125 at 0, so mixing them up
  // shows.
  for (int i = 0; i < 6; ++i) {
    e.NnfIdoatu[i] = 0.5 * (i + 1);
    e.NnfDansuu[i] = i + 2;
    e.NnfAlphaAdj[i] = 0.25 * (i + 1);
    e.NnfAlpha[i] = 0.125 * (i + 1);
  }
  e.NnfChokkakuKakudo = 10.0;
  e.NnfCurIdoatu = 2.25;
  e.NnfCurAlphaAdj = 0.875;
  e.NnfCurAlpha = 0.75;
  e.NnfChanged = 1;
  e.NnfTryAll = 1;
  e.ResultFilterFs = 0;
  e.ResultFilterHan = 0;
  e.SortKey[0] = 4;
  e.SortKey[1] = 1;
  e.SortKey[2] = 1;
}

}  // namespace stg2_test
