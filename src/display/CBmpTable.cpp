/*
 * Finds the bitmap for a picture number, either in a fixed array filled by Load or in a small
 * cache filled on demand. IsCash decides which of the two holds a picture, and Find is the one
 * lookup behind both the bitmap and the size queries. A cache miss loads the picture on the spot
 * into a slot from ChooseSlot. Frame ages the slots and has to run once per frame, since age
 * decides which slot may be given up.
 */
#include "display/CBmpTable.h"

#include <algorithm>

#include "app/DefLib.h"
#include "data/Pictures.h"
#include "platform/Assets.h"

namespace {

constexpr bool IsPicture(int picture) {
    return picture >= 0 && picture < Def::IMG_CHAR_COUNT;
}

// Frame heights in screen units, for the pictures whose frames are not square.
constexpr auto HEIGHT_ARRAY = [] {
    constexpr std::pair<int, int> GIVEN[] = {
        {Img::VolumeBar, 14},      {Img::FireCircle, 190},   {Img::StageChest, 120},  {Img::Dragon, 380},
        {Img::Bed, 100},           {Img::StatusLabels, 40},  {Img::StatusWords, 40},  {Img::CrackedWallTop, 160},
        {Img::ThunderStrike, 310}, {Img::ReflectWall, 160},  {Img::ShopCounter, 160}, {Img::Fountain, 120},
        {Img::Moonlight, 440},     {Img::Signboard, 80},     {Img::WindowGrid, 280},  {Img::Punch, 120},
        {Img::Table, 80},          {Img::TapHint, 80},       {Img::TargetHint, 128},  {Img::AnimaRising1, 94},
        {Img::AnimaRising2, 138},  {Img::AnimaRising3, 162}, {Img::FlowerBed, 80},    {Img::Tent, 94},
    };
    // Zero marks a picture without an entry; GetImgHeight then works the height out from the
    // sheet. The table is built at compile time, so a picture number outside the array stops the
    // build.
    std::array<int, Def::IMG_CHAR_COUNT> heights{};
    for (const auto& [picture, height] : GIVEN) heights[picture] = height;
    return heights;
}();

// Baked into the bitmap when it is loaded.
constexpr auto ALPHA_ARRAY = [] {
    std::array<double, Def::IMG_CHAR_COUNT> alpha{};
    alpha.fill(1);
    alpha[Def::IMG_BTL_ATTACK_CUR] = 0.5;
    alpha[Def::IMG_BTL_FULL_CUR] = 0.5;
    alpha[Def::IMG_MAP_ARROW_FLAG] = 0.3;
    return alpha;
}();

enum class Keep { Resident, Cached, ResidentOnAndroid };

constexpr auto CASH_ARRAY = [] {
    using namespace Img;
    // clang-format off
    constexpr int RESIDENT[] = {
        VolumeBar, BattleGrid, Shadow, CellCheck, CellTap, TargetRow, Kamachi, WhiteExplosion, DamageDigits,
        InvokeRing, MapChips, MapPoints, MapRoad, MapPointFlag, Jellyfish, MelonWyvern, MapRoadClosed, Varuna, Mana,
        RedFlame, OrangeFlame, YellowFlame, ForkedFlame, MapRouteArrow, Garnet, Peruka, Uniko, GunFlash, StageChest,
        CellReady, PartyIcons, Block, FloorSwitch, IconCursor, Lightning, Fuguchiri, IceCrystal, PoisonBubble, Faces,
        HealGlint, HealDigits, Crystal, BigDigits, WarpPad, GoalSelector, ThunderShield, MonkeyGhost, MonkeyTyrant,
        ParalysisBolt, MetalPuyo, Bed, Spikes, GreatPig, StatusLabels, QueenBee, Bancho, EquipMarks, Dangomu,
        CutterRight, CutterLeft, TallFlame, WhirlingFlame, WindGust, WindGustFading, RatioDigits, Sylphy, MelonShot,
        MelonMeteor, MelonJuice, MelonSpray, MelonChunks, MelonSeeds, LordSuika, PerukaWalking, GoalFlag, Chest,
        CavernKing, HellKey, Stairs, SparkJellyfish, Door, ReserveGrid, Sarumin, Druid, DruidElder, Ankimo,
        StatusWords, Generator, Azar, MonkeyEmperor, Pot, BigExplosion, IronGiant, WhiteImp, BlackImp, Kaguya,
        PunchingMachine, Swordsman, BigShadow, ReflectWall, Dwarf, CellLimit, Doll, LargeDollShot, VisitStar,
        BreathSpark, BreathFlame, BreathBlaze, BreathSmoke, Thief, WindSprite, RedSpark, YellowSpark, BlueSpark,
        FallenAdventurer, BallEmitter, RollingRock, CounterStance, Soul, Talisman, DollShot, Grains, DeathClock,
        BurntLogs, Pitfall, Tree, WindowGrid, FullMoon, House, Ember, EmberSparks, Shard, Blast, ReviveLight,
        WorldMapView, MushroomCircle, AbsoluteZero, Punch, DarkShot, PoisonSpark, Table, WindBlade, WindSummon,
        FearSlash, CurseSlash, RockShot, Hebina, LargeDoll, LightDrop, AbsorbBall, DeathWisp, UltimaSphere, GridPlace,
        WorldMapMarks, WorldMap,
    };
    // clang-format on
    std::array<Keep, Def::IMG_CHAR_COUNT> keep{};
    // Cached is the default, so a picture left out of the list is loaded at its first use and may
    // be loaded again later.
    keep.fill(Keep::Cached);
    for (const int picture : RESIDENT) keep[picture] = Keep::Resident;
    keep[Def::IMG_BATTLE_SHORT_E] = Keep::ResidentOnAndroid;
    return keep;
}();

// A picture that cannot be loaded becomes an empty bitmap, so its width and height read as 0. In
// the cache that empty bitmap holds a slot like any other and is not tried again until the slot is
// reused.
platform::Bitmap LoadBitmap(int picture) {
    platform::Bitmap asset = platform::LoadPicture(DefLib::GetGifFileName(picture)).value_or(platform::Bitmap());
    if (ALPHA_ARRAY[picture] == 1) return asset;
    platform::Bitmap faded(asset.Width(), asset.Height());
    faded.Draw(asset, asset.Area(), {}, {.alpha = ALPHA_ARRAY[picture]});
    return faded;
}

}  // namespace

bool CBmpTable::IsCash(int picture) {
    // With the cache mode off every picture counts as resident, and Find then reads only what Load
    // has put in the array.
    if (!Def::IMAGE_CASH_MODE || !IsPicture(picture)) return false;
    if (CASH_ARRAY[picture] == Keep::ResidentOnAndroid) return Def::EXECMODE != Def::EXECMODE_ANDROID;
    return CASH_ARRAY[picture] == Keep::Cached;
}

int CBmpTable::GetHeightTable(int picture) {
    // Turns screen units into bitmap pixels. Multiplying first keeps the integer division from
    // losing more than the final fraction: at a scale of 200, a height of 190 would give 95.
    return IsPicture(picture) ? HEIGHT_ARRAY[picture] * 100 / Def::DISPLAY_SCALE : 0;
}

int CBmpTable::GetAddY(int picture) {
    return IsPicture(picture) ? Img::INFO[picture].offsetY : 0;
}

void CBmpTable::Load(int picture) {
    // Fills the resident array only. For a picture that IsCash accepts, Find looks in the cache
    // and not here, so loading it this way does not save the later load.
    if (IsPicture(picture)) m_aBitmap[picture] = LoadBitmap(picture);
}

void CBmpTable::Frame() {
    for (Slot& slot : m_aCash) {
        // Find sets the age back to 0 at each use, so the age is the number of Frame calls since
        // then. Free slots keep their mark.
        if (slot.picture != FREE) ++slot.age;
    }
}

const platform::Bitmap& CBmpTable::GetBmpData(int picture) {
    const platform::Bitmap* bitmap = Find(picture);
    return bitmap ? *bitmap : m_aBitmap[0];
}

int CBmpTable::GetImgHeight(int picture) {
    // The table wins over the sheet's shape. Without an entry frames are taken as square: a sheet
    // 80 wide and 320 tall has frames 80 high, while a resident picture 200 wide and 50 tall is
    // one frame 50 high.
    if (const int height = GetHeightTable(picture); height != 0) return height;
    // Only a resident picture can be a single frame that is wider than tall.
    return IsCash(picture) ? GetWidth(picture) : std::min(GetWidth(picture), GetHeight(picture));
}

int CBmpTable::GetWidth(int picture) {
    // Asking for a size counts as a use: it can load a cached picture, push out an old one and
    // reset the age.
    const platform::Bitmap* bitmap = Find(picture);
    return bitmap ? bitmap->Width() : 0;
}

int CBmpTable::GetHeight(int picture) {
    const platform::Bitmap* bitmap = Find(picture);
    return bitmap ? bitmap->Height() : 0;
}

const platform::Bitmap* CBmpTable::Find(int picture) {
    if (!IsPicture(picture)) return nullptr;
    if (!IsCash(picture)) return &m_aBitmap[picture];

    // A free slot cannot match, because its mark of -1 has already been turned away by IsPicture.
    if (const auto hit = std::ranges::find(m_aCash, picture, &Slot::picture); hit != m_aCash.end()) {
        hit->age = 0;
        return &hit->bitmap;
    }
    // Reusing a slot overwrites its bitmap in place, so a pointer or reference kept from an
    // earlier lookup would then show another picture.
    Slot* slot = ChooseSlot();
    if (!slot) {
        DefLib::SetError(u"Bmp Cash Full!");
        return nullptr;
    }
    *slot = {LoadBitmap(picture), picture, 0};
    return &slot->bitmap;
}

// A free slot, else the first of the oldest, unless even that one was used in the last three frames.
CBmpTable::Slot* CBmpTable::ChooseSlot() {
    constexpr int PROTECTED_AGE = 2;
    if (const auto free = std::ranges::find(m_aCash, FREE, &Slot::picture); free != m_aCash.end()) return &*free;
    Slot& oldest = *std::ranges::max_element(m_aCash, {}, &Slot::age);
    // A picture used now has age 0 and reaches 3 after three Frame calls, the first age at which
    // it can be replaced. If all the slots are younger, the request fails rather than spoil a
    // bitmap still in use.
    return oldest.age > PROTECTED_AGE ? &oldest : nullptr;
}
