// A picture written as a Windows bitmap file: the 14-byte file header ("BM",
// file size, pixel offset 54), the 40-byte information header and the pixel
// rows bottom up, each padded to four bytes.
#pragma once

class CBitmap;

// Writes the picture to path, created anew through a temporary file beside
// it. Colour count 0 writes 24 bits a pixel without a colour table, the only
// depth the program writes; any other count is refused. 1 when written.
int SaveBitmapFile(const CBitmap& picture, const char* path, int colours);
