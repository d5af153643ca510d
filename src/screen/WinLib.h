// How the rest of the game opens, polls and closes its windows.
//
// Each window is made on first use, kept in Main and reused. Every call is safe before that: commands do nothing and
// queries answer as for a closed window. IsClose... is true from the moment a window starts closing.
// "Once" marks an answer that reading clears; "held" one that stays until the window is closed or reopened.
// The functions of a window are defined beside it, with the help of screen/WindowRules.h.
#pragma once

#include <span>
#include <string_view>

#include "base/Def.h"

class CPObj_Mons;
class CSelObject;
class CWin_Base;

namespace WinLib {

inline constexpr int MESSWIN_XPOS = 6;
inline constexpr int MESSWIN_WIDTH = 788;
inline constexpr int MESSWIN_HCOUNT = 3;
inline constexpr int PLACE_XPOS = Def::HALF_WIDTH;
inline constexpr int PLACE_YPOS = 38;
inline constexpr int PLACE_TIME = Def::SYSTEM_FRAME * 5;

// Results of EquipFrame.
inline constexpr int EQUIP_NONE = 0;
inline constexpr int EQUIP_CLOSE = 1;
inline constexpr int EQUIP_FULL = 2;

// Results of AbiFrame and MagaFrame, and their phases.
inline constexpr int MAGA_NONE = 0;
inline constexpr int MAGA_CLOSE = 1;
inline constexpr int MAGA_USE = 2;
inline constexpr int LISTACTMODE_LIST = 0;
inline constexpr int LISTACTMODE_CHECK = 1;

// Makes the message window.
void Init();
// Raises the window layer above everything else.
void Top();
// On: the window becomes usable and takes the focus from the others. Off: it only becomes unusable.
void SetFocus(CWin_Base& window, bool on);
// Takes a click that was not on a window in control.
bool IsClickNoActive();

// The message window.
void InitMessage();
void OpenMessage();
void CloseMessage();
bool IsOpenMessage();
void AddMessage(std::u16string_view entry);
void MessChr(int portrait);
// It waits for a tap or has text still to show.
bool IsWaitMessage();

// The list of choices and menus. The rows are copied.
void OpenSelect(const CSelObject& list, int x, int y, int lines, bool scroll, bool close, int fontSize, int extra = 0);
void CloseSelect();
bool IsOpenSelect();
bool IsCloseSelect();
int GetDecide();  // the row, once; else -1
int GetSelect();  // the lit row, or -1
void SetSelectUse(bool on);
void SetSelectFocus(bool on);
void SetSelectAddText(std::u16string_view text, int extra, int x, int y, int fontSize);
void SetSelectScroll();

// Modal dialogs.
void OpenYesNoWindow(std::span<const std::u16string_view> lines);
void CloseYesNoWindow();
int GetYesNoWindowButton();  // CWin_SysYesNo::RES_..., held
void CreateModalSlip(std::span<const std::u16string_view> lines);
bool IsCloseModalSlip();

// The place name and the digits entered at a number lock share one slip.
void OpenPlace(std::u16string_view text);
void DeletePlace();
void OpenNumber();
void UpdateNumber();
void DeleteNumber();

// Tells the player for a few seconds that a save failed. It takes no input.
void OpenSaveError();

// The digit keypad.
void OpenInput();
int GetInput();  // the digit, once; else -1
void CloseInput();

// The field menu and the item categories.
void OpenMainMenu();
void CloseMainMenu();
void ShowMainMenu(bool show);
void UpdateMainMenu();
void ResetMainMenu();
void OpenItemMenu();
void CloseItemMenu();
int GetItemMenu();  // CWin_ItemMenu::BTN_..., once; else -1

// Notices that grant what they announce as they open. The mode is CWin_GetItem::MODE_...
void OpenGetItem(int mode, int value, bool synthesised = false);
void CloseGetItem();
void OpenCompItem(int item, int count);
void CloseCompItem();

// The counter slip. Only OpenMateral changes what an open slip shows.
void OpenGold();
void OpenTail();
void OpenGTail();
void OpenBrave();
void OpenBook();
void OpenMateral(int item);
void CloseGold();

// The play time slip.
void OpenTime();
void CloseTime();

// Settings, control layout and volume.
void OpenSetting();
void CloseSetting();
bool IsCloseSetting();
int GetSettingResult();  // CWin_Setting::RES_..., held
void OpenCtrl();
void CloseCtrl();
bool IsCloseCtrl();
void OpenVolume(int x, int y);
void CloseVolume();
bool IsOpenVolume();

// The help pages, and the system menu's help slip with its tweet button.
void OpenHelp(int page, bool paging);
void CloseHelp();
bool IsCloseHelp();
void OpenSlipHelp(int x, int y, int cells, int lines);
void SetSlipHelpText(int line, std::u16string_view text);
void CloseSlipHelp();

// The debug overlay; it opens hidden.
void OpenDebug();
void SetShowDebug(bool show);
void DebugStopError(std::u16string_view text);

// The world map.
void OpenWorld();
void CloseWorld();
bool IsCloseWorld();

// Battle results and records.
void OpenResult();
void CloseResult();
void OpenCombo();
void CloseCombo();
void OpenScore();
void CloseScore();

// The formation screen's help window.
void OpenArrange();
void CloseArrange();
bool IsCloseArrange();  // the player asks to leave, once; true before the first opening
bool IsHelpArrange();   // the help button was pushed, once
void PauseArrange(bool pause);
void OpenOverHelp_Arrange();
void CloseOverHelp_Arrange();

// The list of items, equipment, abilities or jewels. The kind is GAME::ILW_...; the rows are copied.
void OpenShopList(const CSelObject& list, int kind, bool modal);
void UpdateShopList(const CSelObject& list);
int GetShopList();  // the chosen row's label, once; else GAME::ITEMNO_NOSELECT
void CloseShopList();
void DeleteShopList();
bool IsCloseShopList();
void SetShopListUse(bool on);
void UpdateMyGold();

// The item window. The mode is CWin_Item::MODE_...
void OpenItem(int item, int mode);
void CloseItem();
int GetItem();  // CWin_Item::RES_..., held
int GetItemCount();
void SetItemCountArea(int min, int max);

// The status window with the party carousel.
void OpenStatus();
void CloseStatus();
bool IsCloseStatus();
void SetUseStatus(bool on);
void SetUseChrList(bool on);
void PauseStatus(bool pause);
void UpdateStatus();
CPObj_Mons* GetStatusWork();       // the member shown
int GetStatusEquip();              // the button or slot asked for, once; else -1
CPObj_Mons* GetStatusSelectChr();  // the member under the carousel's cursor
int GetStatusActMode();
void OpenOverHelp_Status();
void CloseOverHelp_Status();

// Changing equipment, learning an ability and absorbing a jewel, for the status window's member:
// open the flow, then run its frame function until that reports the end.
void OpenEquip(int slot);
int EquipFrame(int slot);
void OpenAbiList();
int AbiFrame();
int AbiFrame_List();
int AbiFrame_Check();
void OpenMagaList();
int MagaFrame();
int MagaFrame_List();
int MagaFrame_Check();

// Their confirmations, and the table of abilities.
void OpenUseMaga(CPObj_Mons& member, int item);
int GetUseMaga();  // CWin_UseMaga::RES_..., held
void CloseUseMaga();
void OpenLearnAbi(CPObj_Mons& member, int ability);
int GetLearnAbi();  // CWin_LearnAbi::RES_..., held
void CloseLearnAbi();
void OpenAbility();
bool IsCloseAbility();

// Using a healing or an AP item on a member.
void OpenHeal(int item);
bool IsCloseHeal();
void OpenGetAP(int item);
bool IsCloseGetAP();

// Synthesis.
void OpenComp(int item);
void CloseComp();
int GetCompResult();  // CWin_Comp::RES_..., once
int GetCompCount();
void SetCompUse(bool on);

// The lottery.
void OpenLot();
void CloseLot();
int GetLotResult();  // CWin_Lot::RES_..., once
int GetLotItem();
void LotUpdate();
void SetLotAnime();  // for the draw just made
bool IsLotAnime();
void LotControlOK();

// The monster encyclopedia.
void OpenZukan();
bool IsCloseZukan();

}  // namespace WinLib
