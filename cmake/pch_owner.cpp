// Compiles to nothing: the target exists to own a precompiled header that
// the libraries and tests of its family reuse (cmake/zr.cmake).
