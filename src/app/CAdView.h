// The web view of the ad band. It shows the pages of the current role in turn and sends tapped links to the browser.
// Without a network, or once a page has tried to leave too often, the built-in banner takes its place.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/AdList.h"
#include "base/Def.h"
#include "platform/SymbolNode.h"
#include "platform/WebView.h"

class CAdView {
public:
    static constexpr int TIMEOUT_FRAME = Def::SYSTEM_FRAME * 15;  // loading; a slow page is not given up
    static constexpr int TIMEOUT_FINISH = -1;
    static constexpr int TIMEOUT_ERROR = -2;
    // One more change of location than this within so many frames, and the view is given up for good.
    static constexpr int MAX_CLICK_COUNT = 3;
    static constexpr int MAX_CLICK_FRAME = 72;

    void Create(platform::Node& stage, const platform::RealRect& rect, std::span<const AdList::Page> pages);
    // Shows the role's next page.
    void Update(int role);
    void SetShow(bool shown) const;
    void Frame();
    // Between frames: acts on what the view has reported.
    void TakeEvents();

    bool IsNetEnabled() const { return !m_bWifiNG && Def::EXECMODE != Def::EXECMODE_ANDROID; }
    bool IsWifiNG() const { return m_bWifiNG; }
    platform::WebView* GetView() { return m_View.get(); }

private:
    struct Rotation {
        std::vector<std::string_view> paths;
        int last = 0;
    };

    void CreateView();
    void DeleteView();
    void TimeOut();
    void ChangeURL(const std::string& address);
    // The guard on changes of location: counts one, false if it is one too many; forgets those that are old.
    bool CC_Change();
    void CC_Frame();

    platform::Node* m_pParent = nullptr;
    platform::RealRect m_Rect;
    std::unique_ptr<platform::WebView> m_View;
    std::unique_ptr<platform::SymbolNode> m_Page;

    std::array<Rotation, AdList::ROLE_COUNT> m_aList;
    int m_nMode = AdList::OPEN;
    std::string m_strShowURL;
    int m_nTimeCount = 0;  // frames since the last periodic change of page
    int m_nTimeOut = 0;
    bool m_bWifiNG = false;
    std::array<int, MAX_CLICK_COUNT> m_anClickList{};  // frames that each recent change still counts
};
