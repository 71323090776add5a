// The shared library is assembled from the system's and the engine's static libraries; this
// translation unit only gives the target a source of its own.
