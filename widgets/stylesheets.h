#ifndef STYLESHEETS_H
#define STYLESHEETS_H

#include <QString>

// The application's seven style sheets, one per group of screen sizes. The
// size number comes from the software preferences ("ShowRapidScreen"): 1 and
// 2 share sheet 1, 3 to 7 take sheets 2 to 6, anything else sheet 7.

// The sheet (1..7) used for a size number.
int sheetForSizeNumber(int sizeNumber);

// The resource holding a sheet, ":/Calbruneth/StyleSheettoviN.css".
QString sheetResourcePath(int sheet);

// Reads the sheet for the size number and makes it the application's style
// sheet. The sheet is set only when its text differs from the current one,
// since setting even the same text repolishes every widget. A sheet that
// cannot be read gives an empty style sheet. Returns the sheet number.
int applySizeSheet(int sizeNumber);

#endif
