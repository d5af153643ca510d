/*
 * Plays a sprite sheet whose frames are stacked from top to bottom in one PNG. AdvanceContent
 * moves the frame index and RenderContent cuts that frame out of the sheet. The bounds come from
 * the PNG's bytes, not from the decoded sheet, so decoding waits until the first draw.
 */
#include "platform/SymbolNode.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "platform/Assets.h"
#include "platform/Codec.h"

namespace platform {

namespace {

// Windows make their buttons anew each time they open, so the sheets used last stay decoded, up to a budget.
std::shared_ptr<const Bitmap> SheetOf(const Asset& asset) {
    constexpr int BUDGET_PIXELS = 2'000'000;
    using Entry = std::pair<const Asset*, std::shared_ptr<const Bitmap>>;
    static std::list<Entry> recent;

    const auto found = std::ranges::find(recent, &asset, &Entry::first);
    if (found != recent.end()) {
        recent.splice(recent.begin(), recent, found);
        return found->second;
    }
    // A PNG that fails to decode is kept as an empty bitmap, so it is not tried again while its
    // entry lasts.
    auto sheet = std::make_shared<const Bitmap>(DecodePng(asset.Bytes()).value_or(Bitmap()));
    recent.emplace_front(&asset, sheet);
    int pixels = 0;
    // The walk starts at the newest entry and drops whatever would break the budget, but goes on
    // to older ones: of 1,500,000, 600,000 and 400,000 pixels the second goes and the third stays.
    // A dropped sheet lives on in the nodes that hold it.
    recent.remove_if([&pixels](const Entry& entry) {
        const int size = entry.second->Width() * entry.second->Height();
        if (pixels + size > BUDGET_PIXELS) return true;
        pixels += size;
        return false;
    });
    return sheet;
}

}  // namespace

SymbolNode::SymbolNode(std::string_view name) : m_pAsset(FindAsset(name)) {}

int SymbolNode::FrameCount() const {
    return m_pAsset != nullptr ? m_pAsset->frames : 1;
}

void SymbolNode::StopAt(int frame) {
    // FrameCount is 1 without an asset, which keeps the upper bound at 0.
    m_nFrame = std::clamp(frame, 0, FrameCount() - 1);
    m_bPlaying = false;
}

void SymbolNode::AdvanceContent() {
    // The count rises only while playing; with a hold of 3, the third call changes the frame.
    if (!m_bPlaying || m_pAsset == nullptr || ++m_nHeld < m_pAsset->hold) return;
    m_nHeld = 0;
    m_nFrame = (m_nFrame + 1) % m_pAsset->frames;
}

RealRect SymbolNode::ContentBounds() const {
    if (m_pAsset == nullptr) return {};
    const IntRect sheet = PngArea(m_pAsset->Bytes());
    return RealRect::Of({m_pAsset->originX, m_pAsset->originY, sheet.w, sheet.h / m_pAsset->frames});
}

void SymbolNode::RenderContent(Bitmap& target, const Matrix& place, const Paint& paint) const {
    if (m_pAsset == nullptr) return;
    if (!m_pSheet) m_pSheet = SheetOf(*m_pAsset);
    const int height = m_pSheet->Height() / m_pAsset->frames;
    Paint style = paint;
    style.smooth = !place.IsUpright() || std::abs(place.a) != 1 || std::abs(place.d) != 1;
    target.Draw(*m_pSheet, {0, m_nFrame * height, m_pSheet->Width(), height},
                Matrix::Translation(m_pAsset->originX, m_pAsset->originY).Then(place), style);
}

}  // namespace platform
