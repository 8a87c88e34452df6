// The precompiled Qt headers the test programs share are made with this
// file's target; it has no code of its own.
