#ifndef DESIGNBLOCKFACTORY_H
#define DESIGNBLOCKFACTORY_H

class baseblockentity;
class linecurvepathitem;
class nongraphicentity;
class textpathitem;

// Where the design reader gets its blocks when a design is loaded onto the
// canvas: the view makes them (wired to itself) and is told of each block
// once the whole file has been read. Without a factory the reader builds
// plain blocks in memory.
class designblockfactory
{
public:
    virtual ~designblockfactory() = default;

    // Each returns a new block without parent, or null (the reader then
    // builds a plain one).
    virtual linecurvepathitem* createthepathitem() = 0;
    virtual textpathitem* createthetextitem() = 0;
    virtual nongraphicentity* createthenongraphitem() = 0;
    // A finished block, in file order.
    virtual void addanobjecttoscene(baseblockentity* block) = 0;
};

#endif
