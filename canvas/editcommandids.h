#ifndef EDITCOMMANDIDS_H
#define EDITCOMMANDIDS_H

// Merge ids of the canvas's undo commands. Consecutive commands with the same
// id on the same block merge into one undo step, so one drag is undone at
// once. Blocks only emit their edits; the editor makes the commands.
namespace editcommandids {

enum : int {
    Resize = 201,   // width or height typed into a panel
    NodeEdit = 202, // a path block's node, corner or length edit
    // 203 is not used.
    TextTransform = 204, // a text block stretched by a corner
    BlockMove = 205,     // a whole block dragged or moved by a panel
    TextSlide = 206,     // text slid along its base curve
    TextCentre = 207,    // circle centre of circular text moved
    TextRotation = 208,  // text block turned
    PathRotation = 209   // line or curve block turned
};

}

#endif
