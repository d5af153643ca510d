// An instance of an embedded animated symbol. It loops its frames until one is chosen.
#pragma once

#include <memory>
#include <string_view>

#include "platform/Node.h"

namespace platform {

struct Asset;

class SymbolNode : public Node {
public:
    // A name that is not embedded gives a node with no size that draws nothing.
    explicit SymbolNode(std::string_view name);

    // Stops on the frame, counted from 0; a frame past the end shows the last.
    void StopAt(int frame);
    int CurrentFrame() const { return m_nFrame; }
    int FrameCount() const;

private:
    RealRect ContentBounds() const override;
    void RenderContent(Bitmap& target, const Matrix& place, const Paint& paint) const override;
    void AdvanceContent() override;

    const Asset* m_pAsset = nullptr;
    mutable std::shared_ptr<const Bitmap> m_pSheet;  // decoded when first drawn
    int m_nFrame = 0;
    int m_nHeld = 0;
    bool m_bPlaying = true;
};

}  // namespace platform
