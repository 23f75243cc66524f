// The level editor: painting the ground, the level's settings, and the file of the level that it makes.

#include "side/custom_block_mgr.h"

#include <algorithm>

#include "app/game_app.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "engine/core/json_record.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "input/in_game_text.h"
#include "input/mouse.h"
#include "modes/travel_buffs.h"

// Covers the lawn of a custom level with corner tiles that follow the board's ground, and lets the
// keyboard repaint that ground while the board is an editor's. The board itself holds the ground:
// a painted cell goes through SetGround, which writes the board first and then has the touched
// tiles read it back. CustomData holds the other settings, which the panel's switches and text
// fields write to directly. A save gathers both into one CustomBlockData and writes it as JSON; a
// load goes through MakeSound before its values reach the board or the settings.
JSON_RECORD(CustomBlockData, isSaved, blockType, disabledPlantType, appearedZombieType, theMaxWave, startSun,
            isScaredyDream, isSeedRain, isIndestructible, isColumn, enableTravelPlant, enableTravelBuff, isSuperRandom,
            zombieHealth, sceneType, isConvey, advBuffs, ultiBuffs, debuffs);

namespace {

constexpr const char* kFileName = "CustomBlock.json";

/// The maps that the editor's scene button offers; any other in a file becomes the big map.
constexpr SceneType kPlayableScenes[] = {SceneType::BigDay,    SceneType::Day,     SceneType::Day_6,
                                         SceneType::Night,     SceneType::Night_6, SceneType::Pool,
                                         SceneType::NightPool, SceneType::Roof,    SceneType::Test_green};

// A cell's corners, from its planting point.
constexpr float kCellWidth = 1.35f, kCellHeight = 1.67f;
// Where the pointer's cells begin, from a cell's place.
constexpr float kToLeftEdge = 0.8f, kToTopEdge = 1.4f;
// A checker square stands on its cell's place, half a unit up, and a tile half a cell to the left and above it.
constexpr Vec2 kSquareLift{0, 0.5f}, kTileFromSquare{-kCellWidth / 2, kCellHeight / 2};

// Tiles begin one corner before the lawn and run on past its right edge, so the outermost cells
// still have a tile on each corner and the grass does not stop at the last column.
constexpr int kFirstCorner = -1, kCornersPastBoard = 4;

// The set holds each kind once, so the list comes out without repeats and in the set's ascending
// order, whatever the order of the clicks.
template <class T>
void Rebuild(const std::set<T>& from, List<T>& to) {
  to.clear();
  for (const T item : from) to.push_back(item);
}

// Keeps 0 to count - 1: with a count of 5, the list -1, 2, 5 is left with 2. Order and repeats
// stay as they were.
void KeepNumbersBelow(List<int>& numbers, int count) {
  std::erase_if(numbers, [&](int number) { return number < 0 || number >= count; });
}

// The upper left corner of a cell. y grows upward, so the way to the top edge is added while the
// way to the left edge is taken off.
Vec2 CornerAt(int column, int row) {
  return {Mouse::GetBoxXFromColumn(column) - kToLeftEdge, Mouse::GetBoxYFromRow(row) + kToTopEdge};
}

/// The cell under the pointer, if it is on the lawn.
std::optional<Cell> CellUnderPointer(const Board& board) {
  const Ref<Mouse> mouse = Mouse::Instance;
  if (!mouse) return std::nullopt;
  // The upper left corner of the cell one past the last is also the lower right corner of the
  // lawn, so two points bound it. Rows count downward while y grows upward, hence the reversed
  // tests for y. The left and top edges count as inside, the right and bottom ones as outside.
  const Vec2 first = CornerAt(0, 0), last = CornerAt(board.columnNum, board.rowNum);
  if (mouse->mouseX < first.x || mouse->mouseX >= last.x || mouse->mouseY > first.y || mouse->mouseY <= last.y) {
    return std::nullopt;
  }
  return Cell{mouse->theMouseColumn, mouse->theMouseRow};
}

}  // namespace

// The file.

BoxType CustomBlockData::GroundOf(int column, int row) const {
  // Column 2, row 3 gives 2 x 12 + 3 = 27. The row must be below 12, since row 12 would name row 0
  // of the next column. An entry outside the list reads as grass.
  const int entry = column * kRows + row;
  return entry >= 0 && entry < static_cast<int>(blockType.size()) ? static_cast<BoxType>(blockType[entry])
                                                                  : BoxType::Grass;
}

// Mends the record in place instead of refusing it: a wrong ground or scene falls back to a
// default, a wrong kind or buff is dropped, and a number out of range moves to the nearest limit.
// GetBlockData runs it on each record it accepts, so its callers need no range checks of their
// own.
void CustomBlockData::MakeSound() {
  // A short list is filled up with grass and a long one is cut, so that exactly 288 entries go
  // through the loop below.
  blockType.resize(kCells, static_cast<int>(BoxType::Grass));
  for (int& ground : blockType) {
    if (!OneOf(static_cast<BoxType>(ground), BoxType::Grass, BoxType::Water, BoxType::Dirt)) {
      ground = static_cast<int>(BoxType::Grass);
    }
  }
  std::erase_if(disabledPlantType, [](PlantType kind) { return kind == PlantType::Nothing || !IsNamed(kind); });
  std::erase_if(appearedZombieType, [](ZombieType kind) { return kind == ZombieType::Nothing || !IsNamed(kind); });
  // A value within the limits stays even if it is no multiple of ten: 35 is kept, 5 becomes 10 and
  // 250 becomes 100.
  theMaxWave = std::clamp(theMaxWave, kFewestWaves, kMostWaves);
  startSun = std::clamp(startSun, 0, kMostSun);
  zombieHealth = std::clamp(zombieHealth, 0, kMostHealth);
  if (std::ranges::find(kPlayableScenes, sceneType) == std::end(kPlayableScenes)) sceneType = SceneType::BigDay;
  KeepNumbersBelow(advBuffs, kAdvancedBuffCount);
  KeepNumbersBelow(ultiBuffs, kUltimateBuffCount);
  KeepNumbersBelow(debuffs, kDebuffCount);
}

// Reads the file anew on each call and keeps nothing in memory. A record whose isSaved is false
// counts as no level.
std::optional<CustomBlockData> CustomBlockMgr::GetBlockData() {
  path = Files::PathOf(kFileName);
  // One that does not parse is kept beside it as NAME.bad, and counts as none.
  auto data = LoadRecord<CustomBlockData>(path);
  if (!data || !data->isSaved) return std::nullopt;
  data->MakeSound();
  return data;
}

// Starts from the defaults of CustomBlockData, so without live settings the record keeps 20 waves,
// 500 sun and the rest. Setting isSaved here is what makes GetBlockData accept the file later.
CustomBlockData CustomBlockMgr::CurrentData() {
  CustomBlockData data{.isSaved = true};
  if (const Ref<Board> board = Board::Instance) {
    // Columns outside and rows inside: GroundOf computes its index from this order, so the loops
    // must not be swapped. The full 24 x 12 cells are written, whatever the size of the lawn in
    // play.
    for (int column = 0; column < CustomBlockData::kColumns; ++column) {
      for (int row = 0; row < CustomBlockData::kRows; ++row) {
        data.blockType.push_back(static_cast<int>(board->boxType[column][row]));
      }
    }
  }
  // Changes nothing after a board has given its 288 entries; without a board it makes the whole
  // ground grass.
  data.blockType.resize(CustomBlockData::kCells, static_cast<int>(BoxType::Grass));
  if (const Ref<CustomData> settings = CustomData::Instance) {
    data.disabledPlantType = settings->disabledPlantType;
    data.appearedZombieType = settings->appearedZombieType;
    data.theMaxWave = settings->theMaxWave;
    data.startSun = settings->startSun;
    data.isScaredyDream = settings->isScaredyDream;
    data.isSeedRain = settings->isSeedRain;
    data.isIndestructible = settings->isIndestructible;
    data.isColumn = settings->isColumn;
    data.enableTravelPlant = settings->enableTravelPlant;
    data.enableTravelBuff = settings->enableTravelBuff;
    data.isSuperRandom = settings->isSuperRandom;
    data.zombieHealth = settings->zombieHealth;
    data.sceneType = settings->sceneType;
    data.isConvey = settings->isConvey;
    data.advBuffs = settings->advBuffs;
    data.ultiBuffs = settings->ultiBuffs;
    data.debuffs = settings->debuffs;
  }
  return data;
}

void CustomBlockMgr::SaveBlockData() {
  path = Files::PathOf(kFileName);
  const float seconds = 60 * Clock::Scale();
  // A failed write returns here, so the log line and the message of success come only after the
  // record has been written.
  if (!SaveRecord(path, CurrentData())) {
    InGameText::Show(fmt::format("保存关卡失败！\n无法写入{}", path), seconds, true);
    return;
  }
  Log::Info("保存格子完毕！");
  InGameText::Show(
      fmt::format("保存关卡完毕！前往自定义关卡游玩\n您也可以将您制作的关卡分享给您的好友挑战\n以下为关卡文件位置\n{}",
                  path),
      seconds, true);
}

// The ground.

void CustomBlockMgr::Created() {
  // The order of these steps matters. Instance and the materials must be set before InitBlocks,
  // because each tile takes its first picture from them. The saved ground is loaded before it too,
  // so that the new tiles are drawn from that ground at once.
  Instance = this;
  path = Files::PathOf(kFileName);
  static constexpr const char* kMaterials[] = {"CustomMap/Shader/BlockFull",
                                               "CustomMap/Shader/BlockConerLeftInner",
                                               "CustomMap/Shader/BlockConerRightInner",
                                               "CustomMap/Shader/BlockConerLeftOutter",
                                               "CustomMap/Shader/BlockConerRightOutter",
                                               "CustomMap/Shader/BlockConers1",
                                               "CustomMap/Shader/BlockConers2",
                                               "CustomMap/Shader/BlockHalf_x",
                                               "CustomMap/Shader/BlockHalf_y",
                                               "CustomMap/Shader/BlockNothing"};
  // In the order of `BlockMaterial`, where the two sets of corners are left before right.
  for (int i = 0; i < materials.size(); ++i) materials[i] = Sprite::Load(kMaterials[i]);
  if (Board::Instance && Board::Instance->boardTag.isCustom) LoadBlockData();
  InitBlocks();
}

void CustomBlockMgr::LoadBlockData() {
  // Only the ground is taken from the record; CustomData::GetLastData reads the file for itself.
  // Without a usable record the board keeps the ground it has.
  const auto data = GetBlockData();
  if (data && Board::Instance) {
    Board& board = *Board::Instance;
    for (int column = 0; column < CustomBlockData::kColumns; ++column) {
      for (int row = 0; row < CustomBlockData::kRows; ++row) board.boxType[column][row] = data->GroundOf(column, row);
    }
    Log::Info("加载格子完毕！");
  }
  // Called from Created, this finds no tiles yet and does nothing; on a later call it redraws them
  // from the new ground.
  for (const auto tile : blocks) tile->UpdateGridTypes();
}

void CustomBlockMgr::InitBlocks() {
  const Ref<Board> board = Board::Instance;
  if (!board) return;
  const Template tile = Template::Load("CustomMap/Block"), dark = Template::Load("CustomMap/BlockDark");
  // Tiles stand on corners, not on cells, so a lawn needs one more of them than it has cells each
  // way, and the loops add a margin to that. With 9 columns and 5 rows, c runs from -1 to 13 and r
  // from -1 to 6, which makes 15 x 8 = 120 tiles.
  for (int c = kFirstCorner; c <= board->columnNum + kCornersPastBoard; ++c) {
    for (int r = kFirstCorner; r <= board->rowNum + 1; ++r) {
      // The two offsets add up: the tile ends 0.675 to the left of the cell's place and 0.5 +
      // 0.835 = 1.335 above it.
      const Vec2 square = Vec2{Mouse::GetBoxXFromColumn(c), Mouse::GetBoxYFromRow(r)} + kSquareLift;
      const Ref<Node> copy = tile.Copy({.parent = node, .at = square + kTileFromSquare});
      const Ref<CustomBlock> block = copy->Add<CustomBlock>();
      // The tile of (c, r) sits on that cell's upper left corner, so the other three cells lie one
      // column left, one row up, or both. PatternOf numbers its bits in this order. Corner (0, 0)
      // lists (-1, -1), (0, -1), (-1, 0) and (0, 0), of which only the last can be on the lawn.
      block->blockPostion = {{{c - 1, r - 1}, {c, r - 1}, {c - 1, r}, {c, r}}};
      blocks.Add(block);
      // Each corner gets a tile, but a dark square needs a real cell whose column and row add up
      // to an even number: (0, 0), (1, 1) and (0, 2) have one, (0, 1) has none.
      if (!board->HasCell(c, r) || (c + r) % 2 != 0) continue;
      const Ref<CustomBlockBlack> black = dark.Copy({.parent = node, .at = square})->Add<CustomBlockBlack>();
      black->theColumn = c;
      black->theRow = r;
      shadows.Add(black);
    }
  }
  Place("Background/SuperMap/ZombieGrass", {.parent = node, .at = Vec2{30, -10.7f}});
  // Tiles and squares can look up their ground only now that their cells have been filled in.
  for (const auto block : blocks) block->UpdateGridTypes();
  for (const auto black : shadows) black->UpdateTransparent();
}

// A cell off the lawn is grass, so border tiles may ask about column -1 or one past the end. The
// index is held to kMostColumns and kMostRows as well as to the current size before it reaches
// boxType.
GridType CustomBlockMgr::GetBoxType(int x, int y) {
  const Ref<Board> board = Board::Instance;
  if (!board || x < 0 || y < 0 || x >= std::min(kMostColumns, board->columnNum) ||
      y >= std::min(kMostRows, board->rowNum)) {
    return GridType::Grass;
  }
  return board->boxType[x][y];
}

// A cell of the lawn is found in four tiles, one for each of its corners: (2, 1) is in those made
// for (2, 1), (3, 1), (2, 2) and (3, 2).
RefList<CustomBlock> CustomBlockMgr::GetBlockContainBox(int theGridX, int theGridY) const {
  RefList<CustomBlock> found;
  for (const auto block : blocks) {
    if (std::ranges::any_of(block->blockPostion.items,
                            [&](const Cell& cell) { return cell.column == theGridX && cell.row == theGridY; })) {
      found.Add(block);
    }
  }
  return found;
}

// The board must hold the new ground before this is called, since the tiles read it from there.
// Just the tiles that touch the cell are redrawn, while the dark squares are all asked again.
void CustomBlockMgr::OnBoxTypeChange(int theGridX, int theGridY) {
  for (const auto block : GetBlockContainBox(theGridX, theGridY)) block->UpdateGridTypes();
  for (const auto black : shadows) black->UpdateTransparent();
}

bool CustomBlockMgr::SetGround(int column, int row, GridType ground) {
  const Ref<Board> board = Board::Instance;
  // The same ground again counts as no change, so a key held over one cell redraws its tiles once
  // and not on every frame.
  if (!board || !board->HasCell(column, row) || board->boxType[column][row] == ground) return false;
  board->boxType[column][row] = ground;
  OnBoxTypeChange(column, row);
  return true;
}

void CustomBlockMgr::Frame() {
  const Ref<Board> board = Board::Instance;
  // The keys of the editor include plain letters, so typing in a text field would save or paint if
  // focus were not tested here. The board test also covers EditUnderPointer, which uses the board
  // without asking again.
  if (!GameAPP::InGame() || !board || !board->boardTag.isEditor || TextField::AnyHasFocus()) return;
  EditUnderPointer();
}

void CustomBlockMgr::EditUnderPointer() {
  // Stands before the pointer tests, so C saves even with the pointer off the lawn or over a
  // control.
  if (Input::KeyDown(Key::C)) SaveBlockData();
  // Not through the settings, nor through any other control that lies over the lawn.
  const auto cell = CellUnderPointer(*Board::Instance);
  if (!cell || Pointer::ControlUnder() || Pointer::IsBlocked()) return;
  const auto [column, row] = *cell;
  // Acts on the press alone, because a held Tab would flip the cell on each frame. Dirt becomes
  // grass, and any other ground, water included, becomes dirt.
  if (Input::KeyDown(Key::Tab)) {
    SetGround(column, row, GetBoxType(column, row) == GridType::Dirt ? GridType::Grass : GridType::Dirt);
  }
  // Held keys paint on each frame, so moving the pointer draws a stroke. With both down A wins,
  // and either of them overrides a Tab pressed in the same frame.
  if (Input::KeyHeld(Key::A)) {
    SetGround(column, row, GridType::Grass);
  } else if (Input::KeyHeld(Key::D)) {
    SetGround(column, row, GridType::Dirt);
  }
}

COMPONENT(CustomBlockMgr, Component);

void CustomBlock::Created() { r = node->GetInTree<SpriteRenderer>(); }

void CustomBlock::UpdateGridTypes() {
  // Keeps the grounds in the order of blockPostion, so that bit i of the pattern speaks of cell i.
  for (int i = 0; i < 4; ++i) gridTypes[i] = CustomBlockMgr::GetBoxType(blockPostion[i].column, blockPostion[i].row);
  AdjustSprite();
}

// Ten pictures serve sixteen cases, because a half turn swaps upper left with lower right and
// upper right with lower left. Dirt in the upper left alone (1) and in the lower right alone (8)
// share cornerRightInnner, turned for the first. The diagonals 6 and 9 look the same after a half
// turn, so each needs its own picture.
std::pair<BlockMaterial, bool> CustomBlock::PatternOf(int dirt) {
  using enum BlockMaterial;
  // By the dirt cells: bit 0 upper left, 1 upper right, 2 lower left, 3 lower right.
  static constexpr std::pair<BlockMaterial, bool> kPatterns[16] = {{full, false},
                                                                   {cornerRightInnner, true},
                                                                   {cornerLeftInner, true},
                                                                   {half_y, true},
                                                                   {cornerLeftInner, false},
                                                                   {half_x, false},
                                                                   {cornersLeft, false},
                                                                   {cornerRightOutter, false},
                                                                   {cornerRightInnner, false},
                                                                   {cornersRight, false},
                                                                   {half_x, true},
                                                                   {cornerLeftOutter, false},
                                                                   {half_y, false},
                                                                   {cornerLeftOutter, true},
                                                                   {cornerRightOutter, true},
                                                                   {nothing, false}};
  // The mask keeps the index within the sixteen entries, whatever number is passed.
  return kPatterns[dirt & 15];
}

void CustomBlock::AdjustSprite() {
  // Only dirt sets a bit, so water is drawn as grass is. Dirt in both lower cells gives 4 + 8 =
  // 12, which is half_y without a turn.
  int dirt = 0;
  for (int i = 0; i < 4; ++i) {
    if (gridTypes[i] == GridType::Dirt) dirt |= 1 << i;
  }
  std::tie(material, turned) = PatternOf(dirt);
  if (!r) return;
  if (CustomBlockMgr::Instance) r->sprite = CustomBlockMgr::Instance->materials[static_cast<int>(material)];
  // Set to 0 as well as to 180, since the pattern before this one may have left the tile turned.
  r->node->SetLocalAngle(turned ? 180 : 0);
}

COMPONENT(CustomBlock, Component);

void CustomBlockBlack::Created() { r = node->GetInTree<SpriteRenderer>(); }

void CustomBlockBlack::UpdateTransparent() {
  // The square comes back as soon as its cell is no longer dirt. The manager calls this directly,
  // so it does not depend on the square being active.
  if (r) r->node->SetActive(CustomBlockMgr::GetBoxType(theColumn, theRow) != GridType::Dirt);
}

COMPONENT(CustomBlockBlack, Component);

// The settings.

void CustomData::Created() {
  Instance = this;
  GetLastData();
}

void CustomData::FirstFrame() {
  // Other boards load their settings in Created too, but get no panel.
  if (!Board::Instance || !Board::Instance->boardTag.isEditor) return;
  Place("UI/InGameMenu/CustomPanel", {.parent = GameAPP::canvasUp});
}

void CustomData::GetLastData() {
  const auto saved = CustomBlockMgr::GetBlockData();
  if (!saved) return;
  advBuffs = saved->advBuffs;
  ultiBuffs = saved->ultiBuffs;
  debuffs = saved->debuffs;
  // The saved kinds must go into the set, not just into the list: the next change rebuilds the
  // list from the set and would lose them.
  appearedZombie = {saved->appearedZombieType.begin(), saved->appearedZombieType.end()};
  SetAppearZombie();
}

// The set is the store and the list its copy, which CurrentData and the panel's summary read. A
// change to the set must therefore end with a rebuild of the list.
void CustomData::AddDiabledPlant(PlantType thePlantType) {
  disabledPlant.insert(thePlantType);
  SetDiabledPlant();
}

void CustomData::SetDiabledPlant() { Rebuild(disabledPlant, disabledPlantType); }

void CustomData::AddAppearZombie(ZombieType theZombieType) {
  appearedZombie.insert(theZombieType);
  SetAppearZombie();
}

// A kind that is not in the set leaves both as they were.
void CustomData::RemoveAppearZombie(ZombieType theZombieType) {
  appearedZombie.erase(theZombieType);
  SetAppearZombie();
}

void CustomData::SetAppearZombie() { Rebuild(appearedZombie, appearedZombieType); }

COMPONENT(CustomData, Component);

void CustomSettings::Created() {
  UIBtn::Created();
  // The lettering is looked for under the first child. A button without children keeps a null
  // label, which SetText allows for.
  if (node->ChildCount() > 0) textMesh = node->Child(0)->GetInTree<Text>();
  SetText();
}

// Gives the address of the field itself, so that a click can write it without a second switch over
// the types. It points into the live CustomData and should be asked for anew each time, not
// stored.
bool* CustomSettings::Flag() const {
  const Ref<CustomData> data = CustomData::Instance;
  if (!data) return nullptr;
  switch (settingsType) {
    using enum CustomSettingsType;
    case isColumn: return &data->isColumn;
    case isIndestructible: return &data->isIndestructible;
    case isSeedRain: return &data->isSeedRain;
    case isScaredyDream: return &data->isScaredyDream;
    case enableTravelPlant: return &data->enableTravelPlant;
    case enableTravelBuff: return &data->enableTravelBuff;
    case isSuperRandom: return &data->isSuperRandom;
    case isConvey: return &data->isConvey;
  }
  return nullptr;
}

void CustomSettings::PointerClick() {
  UIBtn::PointerClick();
  // The button's own state leads and the flag follows. The flag is overwritten, not flipped, so
  // label, lamp and flag agree after a click even if they differed before.
  isActive = !isActive;
  if (bool* flag = Flag()) *flag = isActive;
  SetText();
}

void CustomSettings::SetText() {
  struct Labels {
    const char *on, *off;
  };
  // Indexed by the value of CustomSettingsType, so the pairs must stay in the order of its
  // numbers: isSeedRain is 2 and takes the third pair. A new type needs its pair at the same
  // place.
  static constexpr Labels kLabels[] = {{"允许排山倒海", "禁用排山倒海"}, {"允许坚不可摧", "禁用坚不可摧"},
                                       {"允许种子雨", "禁用种子雨"},     {"允许胆小菇之梦", "禁用胆小菇之梦"},
                                       {"允许旅行植物", "禁用旅行植物"}, {"已开启全部词条", "未开启全部词条"},
                                       {"允许超级随机", "禁用超级随机"}, {"允许传送带", "禁用传送带"}};
  const int type = static_cast<int>(settingsType);
  if (type < 0 || type >= static_cast<int>(std::size(kLabels))) return;
  if (textMesh) textMesh->SetText(isActive ? kLabels[type].on : kLabels[type].off);
  if (lamp) lamp->SetActive(isActive);
}

COMPONENT(CustomSettings, UIBtn, FIELD(settingsType), FIELD(lamp), FIELD(isActive));

void CustomSun::Created() {
  Instance = this;
  // Outside the editor the controls are switched off, while the summary goes on being filled.
  const bool editing = Board::Instance && Board::Instance->boardTag.isEditor;
  for (const auto field : {inputField, setFlags, setHealth}) {
    if (field) field->node->SetActive(editing);
  }
  if (lookZombie) lookZombie->SetActive(editing);
  for (const auto part : settings) part->SetActive(editing);
}

void CustomSun::Frame() {
  // Only in the battle itself: the warning and the choice of cards come first.
  if (const Ref<Node> inGame = node->Find("InGame")) inGame->SetActive(GameAPP::InGame());
  // The text is made anew on each frame, so the methods that change a setting need not refresh it.
  if (!summary || !CustomData::Instance) return;
  const CustomData& data = *CustomData::Instance;
  summary->SetText(fmt::format("{}波 · 出怪{}种 · 禁用植物{}种", data.theMaxWave, data.appearedZombieType.size(),
                               data.disabledPlantType.size()));
}

void CustomSun::SetSun() {
  if (!inputField) return;
  auto value = inputField->WholeNumber();
  // Text that is no whole number puts 0 in the field and ends the call, before the board's sun or
  // startSun is set.
  if (!value) return inputField->SetText("0");
  const int sun = std::clamp(*value, 0, CustomBlockData::kMostSun);
  // The field is rewritten only if the limit changed the number: 120000 becomes 99999, while 500
  // stays as typed.
  if (sun != *value) inputField->SetText(std::to_string(sun));
  if (Board::Instance) Board::Instance->theSun = sun;
  if (CustomData::Instance) CustomData::Instance->startSun = sun;
}

void CustomSun::SetWave() {
  if (!setFlags) return;
  const auto value = setFlags->WholeNumber();
  if (!value) return setFlags->SetText("1");
  // The field counts flags of ten waves each: 3 gives 30 waves, and 25 is held to 10 and gives
  // 100. The limits 1 and 10 thus match kFewestWaves and kMostWaves.
  const int flags = std::clamp(*value, 1, 10);
  if (flags != *value) setFlags->SetText(std::to_string(flags));
  if (CustomData::Instance) CustomData::Instance->theMaxWave = flags * 10;
}

void CustomSun::SetHealth() {
  if (!setHealth) return;
  const auto value = setHealth->WholeNumber();
  if (!value) return setHealth->SetText("1");
  // Multipliers from 1 to 10 stand as typed. Above that there is one step, so 11 already gives 64,
  // and 0 or less gives 1. The 64 written back to the field stays 64 when it is read again.
  const int health = *value > 10 ? CustomBlockData::kMostHealth : std::max(*value, 1);
  if (health != *value) setHealth->SetText(std::to_string(health));
  if (CustomData::Instance) CustomData::Instance->zombieHealth = health;
}

/// Folds the settings away, to see the lawn under them.
class CustomPanelFold : public UIBtn {
 public:
  Ref<Node> target;

  void PointerClick() override {
    UIBtn::PointerClick();
    if (!target) return;
    target->SetActive(!target->IsActiveSelf());
    // Read after the flip, so the label names what the next click will do.
    if (const auto label = node->GetInTree<Text>()) label->SetText(target->IsActiveSelf() ? "收起" : "展开");
  }
};
COMPONENT(CustomPanelFold, UIBtn, FIELD(target));

COMPONENT(CustomSun, Component, FIELD(inputField), FIELD(setFlags), FIELD(setHealth), FIELD(lookZombie),
          FIELD(settings), FIELD(summary), EVENT(SetSun), EVENT(SetWave), EVENT(SetHealth));

void SetCustomZombie::PointerClick() {
  UIBtn::PointerClick();
  if (!CustomData::Instance || !GameAPP::InGame()) return;
  UIMgr::LookZombie();
  GameAPP::canvasUp->SetActive(false);
  // The mini map would draw over the almanac; closing it brings the map back.
  if (GameAPP::miniCamera) GameAPP::miniCamera->node->SetActive(false);
  // The old status and the camera's place are put aside before they are overwritten; in the other
  // order the values to go back to would be lost.
  GameAPP::gameAppLastStatus = std::exchange(GameAPP::theGameStatus, GameStatus::Almanac);
  GameAPP::CameraLastPoint = Camera::Main()->node->Position();
  Camera::Main()->node->SetPosition({});
}

COMPONENT(SetCustomZombie, UIBtn);

void SelectYourPlants::Created() {
  // In other levels the labels keep the text they came with.
  if (!Board::Instance || !Board::Instance->boardTag.isEditor) return;
  for (const auto label : labels) label->SetText("请选择禁用的植物");
}

COMPONENT(SelectYourPlants, Component, FIELD(labels));
