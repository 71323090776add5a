#pragma once
// A node that wants to hear when the scene loader has finished setting its properties.

namespace QLP {

class IEditorNodeLoadListener {
public:
    virtual ~IEditorNodeLoadListener() = default;
    virtual void onEditorNodeLoaded() = 0;
};

} // namespace QLP
