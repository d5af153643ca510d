/*
 * Cycles the ad pages of one role through a web view above the stage, with the built-in banner as
 * the fallback. Create fills one rotation for each role and hands over to Update, which picks the
 * next page and loads it. Frame runs the clock that calls Update again, while TakeEvents handles
 * what the view reports between frames. Once m_bWifiNG is set, Update goes straight to TimeOut, so
 * the view is not made again by the clock.
 */
#include "app/CAdView.h"

#include <algorithm>

#include "app/AdLib.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "display/CChrPrm.h"
#include "platform/Browser.h"
#include "platform/Machine.h"

namespace {

std::string AddressOf(std::string_view path) {
    if (Def::EXECMODE == Def::EXECMODE_IPHONE) return "file://" + std::string(path);
    // The scale is joined on with an ampersand, so the path is expected to carry a query already.
    return Sys().m_Machine.addresses.adHost + std::string(path) + "&w=" + std::to_string(DefLib::GetAdScale());
}

}  // namespace

void CAdView::Create(platform::Node& stage, const platform::RealRect& rect, std::span<const AdList::Page> pages) {
    m_pParent = &stage;
    m_Rect = rect;
    m_nTimeCount = 0;
    CreateView();

    m_aList = {};
    for (const AdList::Page& page : pages) m_aList.at(page.role).paths.push_back(page.path);
    // Update advances before it shows, so this is the page before the first one: with 3 paths and
    // last at 2, (2 + 1) % 3 shows page 0.
    for (Rotation& list : m_aList) list.last = DefLib::Rand(static_cast<int>(list.paths.size()));
    Update(AdList::OPEN);
}

void CAdView::Update(int role) {
    m_nMode = role;
    if (!IsNetEnabled()) {
        TimeOut();
        return;
    }
    Rotation& list = m_aList.at(role);
    // The role needs at least one path here, as a remainder by zero is undefined.
    list.last = (list.last + 1) % static_cast<int>(list.paths.size());
    m_strShowURL = AddressOf(list.paths[list.last]);

    CreateView();
    m_View->Load(m_strShowURL);
    m_nTimeOut = TIMEOUT_FRAME;
}

void CAdView::SetShow(bool shown) const {
    if (shown && !IsNetEnabled()) AdLib::ShowDefaultAdvertise();
}

void CAdView::Frame() {
    CC_Frame();
    if (m_View) m_View->RaiseToTop();  // a web view floats above everything that the game draws
    // Still empty if Update has never got past its network test, and then neither the clock nor
    // the banner below has work.
    if (m_strShowURL.empty()) return;

    if (++m_nTimeCount >= Def::UPDATE_AD_FRAME) {
        m_nTimeCount = 0;
        Update(m_nMode);
    } else if (m_nTimeOut == TIMEOUT_ERROR) {
        AdLib::TopDefaultAdvertise();
    }
}

void CAdView::TakeEvents() {
    using Type = platform::WebView::Event::Type;
    // ChangeURL can delete the view, so the pointer is tested again before each event.
    while (m_View) {
        const auto event = m_View->TakeEvent();
        if (!event) return;
        if (event->type == Type::Complete) m_nTimeOut = TIMEOUT_FINISH;
        if (event->type == Type::LocationChange) ChangeURL(event->address);
    }
}

void CAdView::CreateView() {
    if (m_View) return;
    m_View = std::make_unique<platform::WebView>(m_Rect);
    m_pParent->AddChild(*m_View);
    AdLib::HideDefaultAdvertise();

    // The view renders no pages itself; the build's own are the banner.
    m_Page = std::make_unique<platform::SymbolNode>(DefLib::GetSymbolID(CChrPrm::PRM_ADVERTISE_S));
    m_Page->SetPosition(m_Rect.x - m_View->X(), m_Rect.y - m_View->Y());
    m_View->AddChild(*m_Page);
}

void CAdView::DeleteView() {
    m_Page.reset();
    m_View.reset();
}

void CAdView::TimeOut() {
    m_nTimeOut = TIMEOUT_ERROR;
    DeleteView();
    AdLib::ShowDefaultAdvertise();
}

void CAdView::ChangeURL(const std::string& address) {
    // Counted before the addresses are compared, so a change to the view's own page uses up a slot
    // too.
    if (!CC_Change()) {
        m_bWifiNG = true;
        TimeOut();
        return;
    }
    if (m_View->Location() == m_strShowURL) return;
    DefLib::JumpURL(address);
    m_View->Load(m_strShowURL);
}

bool CAdView::CC_Change() {
    // A slot at 0 is free. Changes at frames 0, 10 and 20 take all three; a fourth at frame 50 is
    // refused, but at frame 72 the first slot has run down and can be used again.
    const auto guard = std::ranges::find(m_anClickList, 0);
    if (guard == m_anClickList.end()) return false;
    *guard = MAX_CLICK_FRAME;
    return true;
}

void CAdView::CC_Frame() {
    for (int& frames : m_anClickList) frames = std::max(frames - 1, 0);
}
