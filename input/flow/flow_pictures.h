// The flow-chart pictures of the five stages, drawn in code: boxes in the
// colour of the construction-method group with the command's name, joined
// by lines, on a white picture 250 pixels wide and as high as the pane's
// content. Each picture id stands for a stage, a method group and a search
// kind (circles or straight lines); the boxes lie where the pane's items say.
#pragma once

#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/types.h"

namespace flow {

struct PaneItem {
  int left, top, right, bottom;
  UINT command;
};
// The boxes of a pane (stage 0-4) in the order they are added.
const std::vector<PaneItem>& PaneItems(int stage);

// The box colours of the three method groups (COLORREF 0x9FDFFF, 0xCFFFCF, 0xFFFFBF).
COLORREF GroupColour(int group);

struct PictureKind {
  int stage = -1;  // -1: not a flow-chart picture
  int group = 0;
  bool straight = false;
};
PictureKind PictureOf(UINT bitmapId);
// The picture id of a pane for a method group and search kind.
UINT PictureId(int stage, int group, bool straight);

constexpr int kPictureWidth = 250;
// The picture's height: the content height of its pane.
int PictureHeight(int stage);

// The picture of the id; an unknown id gives an empty picture.
CBitmap DrawFlowPicture(UINT bitmapId);

}  // namespace flow
