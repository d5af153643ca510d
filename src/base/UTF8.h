// Every fixed text of the interface, so that all wording is in one place, and the facts of each map.
// Ideographic spaces at either end of a text align it in a column and are part of it.
// An array holds one text for each line of a dialog, or one name for each number.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace UTF8 {

// Digits.
inline constexpr std::u16string_view NUMBERH = u"0123456789";
inline constexpr std::u16string_view NUMBERZ = u"０１２３４５６７８９";

// Font families: the device font by execution mode, and that of the debug displays.
inline constexpr std::array<std::u16string_view, 3> DEF_FONT = {u"MotoyaLMaru", u"MotoyaLMaru", u"MotoyaLMaru"};
inline constexpr std::u16string_view DEBUG_FONT = u"Droid Sans Japanese";

// Tweets. A pair stands before and after a name or a number.
inline constexpr std::u16string_view TW_HEAD = u"突撃！隣のペルカ：";
inline constexpr std::u16string_view TW_FOOT_1 = u"　";  // these two around the address of the game's page
inline constexpr std::u16string_view TW_FOOT_2 = u" #隣のペルカ";
inline constexpr std::u16string_view TW_DEF_1 = u"今、レベル";
inline constexpr std::u16string_view TW_DEF_2 = u"だよ。";
inline constexpr std::u16string_view TW_ITEM_1 = u"今日は「";
inline constexpr std::u16string_view TW_ITEM_2 = u"」を手に入れたよ。";
inline constexpr std::u16string_view TW_COMP_1 = u"今日は「";
inline constexpr std::u16string_view TW_COMP_2 = u"」を合成したよ。";
inline constexpr std::u16string_view TW_COMBO_1 = u"パンチングマシーンで";
inline constexpr std::u16string_view TW_COMBO_2 = u"ヒットの記録が出たよ。";
inline constexpr std::u16string_view TW_CLEAR_1 = u"クリアタイム　";
inline constexpr std::u16string_view TW_CLEAR_2 = u"完全クリア！　";
inline constexpr std::u16string_view TW_TITLE = u"のんびり冒険ＲＰＧ、はじめるよ。";

// Fatal errors and damaged slots.
inline constexpr std::u16string_view ERROR_STOP = u"★致命的なエラーが発生しました。";
inline constexpr std::u16string_view SAVE_FAILED = u"セーブに失敗しました。";
inline constexpr std::u16string_view BACKUP_ERR1 = u"セーブデータが破損しています";
inline constexpr std::u16string_view BACKUP_ERR2 = u"バックアップデータから復帰します";

// Marks and signs.
inline constexpr std::u16string_view WAIT_CODE = u"▼";
inline constexpr std::u16string_view LEVEL_UP = u"▲";
inline constexpr std::u16string_view CIRCLE = u"○";
inline constexpr std::u16string_view MUL = u"×";
inline constexpr std::u16string_view DIV = u"／";
inline constexpr std::u16string_view PLUS = u"＋";
inline constexpr std::u16string_view PARS = u"（";
inline constexpr std::u16string_view PARE = u"）";
inline constexpr std::u16string_view PERCENT = u"％";
inline constexpr std::u16string_view GOLD = u"Ｇ";
inline constexpr std::u16string_view COLON = u"：";
inline constexpr std::u16string_view SPACE = u"　";
inline constexpr std::u16string_view SPACEH = u" ";

// Money and counted items.
inline constexpr std::u16string_view MYGOLD = u"所持金";
inline constexpr std::u16string_view TOTAL = u"合計　";
inline constexpr std::u16string_view TAIL = u"しっぽ";
inline constexpr std::u16string_view GTAIL = u"金のしっぽ";
inline constexpr std::u16string_view BRAVE = u"冒険者の勇気";
inline constexpr std::u16string_view BOOK = u"エロ本";
inline constexpr std::u16string_view MAT_F = u"火の元素粒";
inline constexpr std::u16string_view MAT_W = u"水の元素粒";
inline constexpr std::u16string_view MAT_A = u"風の元素粒";
inline constexpr std::u16string_view MAT_E = u"土の元素粒";
inline constexpr std::u16string_view MAT_U = u"ウコン　　";

// Abilities, jewels and equipment.
inline constexpr std::u16string_view LABI_AP = u"必要ＡＰ：";
inline constexpr std::u16string_view LABI_OK = u"習得する";
inline constexpr std::u16string_view LABI_NG = u"習得しない";
inline constexpr std::u16string_view LABI_LACK = u"ＡＰ不足";
inline constexpr std::u16string_view LABI_IF = u"習得条件：";
inline constexpr std::u16string_view LABI_IF2 = u"を習得していること";
inline constexpr std::u16string_view LABI_HORN = u"雷獣の角を所持していること";
inline constexpr std::u16string_view LMAGA_OK = u"使用する";
inline constexpr std::u16string_view EQUIP_NONE = u"装備可能者なし";
inline constexpr std::u16string_view EQUIP_OFF = u"装備を外す";
inline constexpr std::u16string_view LIMIT_NONE = u"リミット：無";
inline constexpr std::u16string_view LIMIT_OFF = u"＜使用オフ＞";
inline constexpr std::u16string_view MIMIC_LEARN = u"覚える";
inline constexpr std::u16string_view ESKILL_LEARN = u"覚える";

// Status labels.
inline constexpr std::u16string_view PRM_HP = u"ＨＰ";
inline constexpr std::u16string_view PRM_STR = u"攻撃力";
inline constexpr std::u16string_view PRM_DEF = u"防御力";
inline constexpr std::u16string_view PRM_AGI = u"素早さ";
inline constexpr std::u16string_view PRM_CRI = u"会心率";
inline constexpr std::u16string_view PRM_EXP = u"経験値";
inline constexpr std::u16string_view PRM_NEXT = u"次ＬＶ";

// Item actions and item use.
inline constexpr std::u16string_view ITEMACT_USE = u"使用する";
inline constexpr std::u16string_view ITEMACT_BUY = u"買う";
inline constexpr std::u16string_view ITEMACT_NOT_BUY = u"買わない";
inline constexpr std::u16string_view ITEMACT_SELL = u"売る";
inline constexpr std::u16string_view ITEMACT_NOT_SELL = u"売らない";
inline constexpr std::u16string_view ITEMACT_LACK = u"所持金が足りません";
inline constexpr std::u16string_view ITEMACT_COMP = u"合成する";
inline constexpr std::u16string_view ITEMACT_MATERIAL = u"　素材が足りません";
inline constexpr std::u16string_view ITEMUSE_EQUIP = u"装備はステータス画面から行ってください。";
inline constexpr std::u16string_view ITEMUSE_MAGA = u"勾玉はステータス画面から使用してください。";
inline constexpr std::u16string_view CRISTAL = u"魔結晶　　　　　";
inline constexpr std::u16string_view CRISTAL_WEB = u"魔結晶　　　　　　";

// Field menus and prompts.
inline constexpr std::u16string_view MAINMENU_STATUS_STATUS = u"ステータス";
inline constexpr std::u16string_view MAINMENU_STATUS_ARRANGE = u"戦闘配置";
inline constexpr std::u16string_view MAINMENU_STATUS_MONSTER = u"魔物図鑑";
inline constexpr std::u16string_view MAINMENU_SYSTEM_SETTING = u"設定";
inline constexpr std::u16string_view MAINMENU_SYSTEM_HELP = u"ヘルプ";
inline constexpr std::u16string_view MAINMENU_SYSTEM_TITLE = u"タイトル";
inline constexpr std::u16string_view MAINMENU_TWEET_BUTTON = u"　　　　←つぶやく";
inline constexpr std::array<std::u16string_view, 1> ROUTE_ERROR = {u"ルートの作成に失敗しました。"};
inline constexpr std::array<std::u16string_view, 1> CHECK_ROUTE_MOVE = {u"ここまでオート移動しますか？"};
inline constexpr std::array<std::u16string_view, 1> CHECK_RETURN_TITLE = {u"タイトルに戻りますか？"};
inline constexpr std::array<std::u16string_view, 3> ARRANGE_NO_MENBER = {
    u"戦闘に参加するメンバーが一人もいません。",
    u"右側の戦闘エリアに１名以上のメンバーを",
    u"設定してください。",
};
inline constexpr std::array<std::u16string_view, 2> EQUIP_FULL = {
    u"アイテムが持ちきれないため、",
    u"装備を外せません。",
};
inline constexpr std::array<std::u16string_view, 3> NEW_CHECK = {
    u"既にセーブデータが存在しています。",
    u"セーブデータを初期化して、新規に",
    u"ゲームを始めてよろしいですか？",
};

// Windows of the field.
inline constexpr std::u16string_view WORLD_NORMAL = u"スワイプ：視点移動（フィールドのみ）";
inline constexpr std::u16string_view WORLD_ZOOM = u"タップ：視点移動（フィールドのみ）、スワイプ：スクロール";
inline constexpr std::u16string_view POSMODE_MOVE = u"移動";
inline constexpr std::u16string_view POSMODE_NAVI = u"移動";
inline constexpr std::u16string_view COMBO_COUNT = u"コンボヒット数：";
inline constexpr std::u16string_view COMBO_RECORD = u"★記録更新！";
inline constexpr std::u16string_view LOT_OK = u"福引する";
inline constexpr std::u16string_view LOT_NG = u"福引券がありません";
inline constexpr std::u16string_view GET_ITEM = u"を手に入れた！";
inline constexpr std::u16string_view COMP_ITEM = u"合成に成功しました！";
inline constexpr std::u16string_view ARRANGE_HELP1 = u"入れ替えたい２箇所をタップして、";
inline constexpr std::u16string_view ARRANGE_HELP2 = u"キャラの位置を入れ替てください。";
inline constexpr std::u16string_view ARRANGE_HELP3;

// Shops.
inline constexpr std::u16string_view SHOP_TOPMENU_BUY = u"買う";
inline constexpr std::u16string_view SHOP_TOPMENU_SELL = u"売る";
inline constexpr std::u16string_view SHOP_TOPMENU_EQUIP = u"装備";
inline constexpr std::u16string_view SHOP_TOPMENU_EXIT = u"出る";
inline constexpr std::array<std::u16string_view, 3> SHOP_NAME_LIST = {u"道具屋", u"武器屋", u"土産屋"};

// Settings window.
inline constexpr std::u16string_view SYS_SET_WIN_TITLE = u"★ウィンドウ設定";
inline constexpr std::u16string_view SYS_SET_WIN_ALPHA = u"透過あり";
inline constexpr std::u16string_view SYS_SET_WIN_FILL = u"透過なし";
inline constexpr std::u16string_view SYS_SET_WIN_HELP = u"ゲームの動作が重い場合は「透過なし」にしてみてください。";
inline constexpr std::u16string_view SYS_SET_KEY_TITLE = u"★ショートカット表示";
inline constexpr std::u16string_view SYS_SET_KEY_ON = u"オン";
inline constexpr std::u16string_view SYS_SET_KEY_OFF = u"オフ";
inline constexpr std::u16string_view SYS_SET_KEY_HELP = u"戦闘中のキーボードショートカット表示。";

// Score window.
inline constexpr std::u16string_view SCORE_TITLE = u"★スコア";
inline constexpr std::u16string_view SCORE_TIME1 = u"クリアタイム　　";
inline constexpr std::u16string_view SCORE_TIME2 = u"完全クリア　　　";
inline constexpr std::u16string_view SCORE_BATTLE = u"戦闘回数　　　　";
inline constexpr std::u16string_view SCORE_LOSE = u"敗北回数　　　　";
inline constexpr std::u16string_view SCORE_ROCK = u"岩に潰された回数";
inline constexpr std::u16string_view SCORE_LOT = u"福引した回数　　";

// Credits window: headings.
inline constexpr std::u16string_view CR_CREATOR = u"★ゲームデザイン・プログラム・シナリオ・グラフィック";
inline constexpr std::u16string_view CR_FONT = u"★フォント";
inline constexpr std::u16string_view CR_BG = u"★背景";
inline constexpr std::u16string_view CR_BGM = u"★ＢＧＭ";
inline constexpr std::u16string_view CR_CREDIT = u"★プライバシーポリシー";

// Credits window: names and addresses. The game's own pages are in platform::Addresses.
inline constexpr std::u16string_view CR_CREATOR_NAME = u"Brisolde Project";
inline constexpr std::u16string_view CR_FONT_NAME = u"MotoyaLMaru(MOTOYA/Apache-2.0)";
inline constexpr std::u16string_view CR_FONT_URL = u"http://www.motoya.co.jp/";
inline constexpr std::u16string_view CR_BG_NAME = u"このゲームのための描きおろし";
inline constexpr std::u16string_view CR_BGM_NAME = u"音源 FluidR3Mono(MIT)";
// No page of its own is known to us; an empty address shows no link.
inline constexpr std::u16string_view CR_BGM_URL;
inline constexpr std::u16string_view CR_CREDIT_NAME;
inline constexpr std::u16string_view CR_NO_PRIVACY_PAGE = u"このゲームは個人情報を集めません";

// World-map points at which maps lie.
inline constexpr int P_DEML = 5;
inline constexpr int P_WOLF = 11;
inline constexpr int P_ADTW = 18;
inline constexpr int P_CLER = 24;
inline constexpr int P_MTCV = 27;
inline constexpr int P_MANA = 39;
inline constexpr int P_MALM = 43;
inline constexpr int P_QUIL = 52;
inline constexpr int P_DEVL = 69;
inline constexpr int P_IRON = 120;
inline constexpr int P_KEYT = 104;
inline constexpr int P_ROYC = 127;
inline constexpr int P_PISN = 134;
inline constexpr int P_DANG = 150;
inline constexpr int P_COIN = 155;
inline constexpr int P_FIRE = 161;
inline constexpr int P_WOOD = 171;
inline constexpr int P_WOLD = 179;
inline constexpr int P_LABY = 184;
inline constexpr int P_SCSL = 188;
inline constexpr int P_THUN = 192;
inline constexpr int P_MONK = 201;
inline constexpr int P_MELN = 230;

struct MapParam {
    std::u16string_view place;  // the name shown to the player
    int eventFile;              // the script collection that holds the map's labels
    int pos;                    // world-map point; 0 for none
    int bgm;                    // Def::SE_BGM_...
    int bg;                     // EventDef::BG_..., behind the map's event scenes
};

// One row for each map (data/MapParam.cpp). The accessors read a number that is no map as the world map.
extern const std::array<MapParam, 158> MAP_PARAM;

std::u16string_view GetPlace(int map);
int GetEventFile(int map);
int GetPos(int map);
int GetBGM(int map);
int GetBG(int map);

// Composed texts (screen/ComposedTexts.cpp).

// Queues the shopkeeper's line for GAME::SHOPMESS_... in the message window.
void ShopMessage(int shopKind, int messageKind);
// "（所持数５）", with the number worn as well unless that is -1.
std::u16string GetItemCount(int held, int equipped = -1);
// A rate in tenths of a percent, as " 12.5％".
std::u16string GetCriRatio(int rate);
// An ability's name and its AP cost, in columns.
std::u16string GetAbilityAP(int ability);
// The money held, right-aligned.
std::u16string GetGold();

}  // namespace UTF8
