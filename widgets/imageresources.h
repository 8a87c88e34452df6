#ifndef IMAGERESOURCES_H
#define IMAGERESOURCES_H

// Registers the program's images (":/Calbruneth/Images/...") that the window
// library carries. The library is static, so its resources must be named
// once before the first window loads an icon; calling again does no harm.
void initImageResources();

#endif
