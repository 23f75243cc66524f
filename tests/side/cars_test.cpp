/*
 * Plays the car workshop through its buttons, cards and mounts, and checks the garage behind it. A
 * card puts a part under the pointer, where it stays until a click places it or it is sold; a body
 * comes first, since it carries the mounts for wheels and guns. The garage lists all parts, while
 * a car lists those fitted to it, and tests compare the two. Tests of the saved file write it
 * before entering or before loading, then look at the garage or at the text that it saves again.
 */
#include "side/cars.h"

#include "app/game_app.h"
#include "app/ui_mgr.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "support/game.h"

namespace {

class Workshop : public Game {
 protected:
  void Enter() {
    ToTitle();
    UIMgr::EnterCar();
    RunFrames(2);
  }

  void Take(Name card) { ClickOn(CarManager::Instance->node->Find(card)); }

  // Makes a car of four parts: a body, a wheel on each of its two wheel mounts and one gun on the
  // first weapon mount. Further weapon mounts stay free.
  Ref<Car> Build() {
    Take("Card3");
    ClickAt({0, 0}, MouseButton::Right);
    // New bodies are added at the end of the list, so the last one is the body just placed.
    const auto body = Garage::Instance->cars.Slots().back();
    for (const auto mount : body->wheelPosition) {
      Take("Card5");
      ClickOn(mount);
    }
    Take("Card7");
    ClickOn(body->weaponPosition[0]);
    return body->car;
  }
};

TEST_F(Workshop, IsReachedAndLeftByPointerWithItsArenaInViewInAnyWindow) {
  ToTitle();
  for (const char* label : {"选项", "一键通关全部", "Progress1", "返回"}) Press(label);
  for (const int width : {1280, 960, 1680}) {
    SCOPED_TRACE(width);
    Screen::SetSize(width, 720);
    Press("旅行");
    Press("造车工坊");
    ASSERT_TRUE(CarManager::Instance);
    RunFrames(2);
    const Box view = Camera::Main()->ViewBox();
    for (const auto wall : CarManager::Instance->node->Children()) {
      if (wall->name.Text().starts_with("Wall")) {
        // Only the centre of a wall is tested, at a narrower and a wider window of the same
        // height, since the width changes how much the camera shows.
        EXPECT_TRUE(view.Contains(wall->Position()));
      }
    }
    Press("返回");
    EXPECT_FALSE(CarManager::Instance);
    EXPECT_EQ(GameAPP::theGameStatus, GameStatus::OutGame);
    if (FindControl("回村")) Press("回村");
  }
  Screen::SetSize(1280, 720);
}

TEST_F(Workshop, ACarIsBuiltByPointerAndFightsUntilOneIsSpent) {
  Enter();
  // With no car built, the button must start no fight.
  Press("开战");
  ASSERT_FALSE(CarManager::Instance->champion);

  const auto car = Build();
  ASSERT_EQ(car->Parts().size(), 4);
  Press("开战");
  const auto rival = CarManager::Instance->challenger;
  const float start = car->node->Position().x;
  RunFor(3);
  EXPECT_GT(car->node->Position().x, start + 2);
  // Wheels are separate objects that have to keep up with the moving body, within a twentieth of a
  // unit of their mounts.
  for (const auto wheel : car->wheels) EXPECT_LT(Distance(wheel->node->Position(), wheel->pos->Position()), 0.05f);

  ASSERT_TRUE(RunUntil([] { return CarManager::Instance->theGameStatus == CarGameStatus::Waiting; }, 40));
  // The fight is over when the state returns to waiting. The health is read at once, because the
  // loser's objects are removed shortly after.
  EXPECT_LE(std::min(car->theHealth, rival->theHealth), 0);
  RunFor(3);
  EXPECT_FALSE(rival);
  Press("返回");
  EXPECT_FALSE(CarManager::Instance);
}

TEST_F(Workshop, AMountTakesOnlyItsOwnKindOfPartAndOnlyOne) {
  Enter();
  Take("Card0");
  ClickAt({0, -1}, MouseButton::Right);
  const auto body = Garage::Instance->cars.Slots().back();
  const auto wheelMount = body->wheelPosition[0], gunMount = body->weaponPosition[0];
  gunMount->SetLocalPosition({2.5f, 1});  // well clear of the wheel's place
  const auto held = [] { return CarManager::Instance->objectFollowMouse; };

  Take("Card7");
  ClickOn(wheelMount);  // a gun on a wheel's place
  // A refused part is not dropped: it stays under the pointer, so the next click can try the right
  // mount without taking a new card.
  EXPECT_TRUE(held()->Is<CarWeapon>());
  ClickOn(gunMount);
  EXPECT_FALSE(held());
  Take("Card6");
  ClickOn(gunMount);  // a wheel on a gun's place
  EXPECT_TRUE(held()->Is<CarWheel>());
  ClickOn(wheelMount);
  Take("Card5");
  ClickOn(wheelMount);  // a place already taken
  EXPECT_TRUE(held());
  EXPECT_EQ(body->car->wheels.Count(), 1);
  EXPECT_EQ(body->car->weapons.Count(), 1);
}

TEST_F(Workshop, PartsAreSoldSavedAndReloadedLoose) {
  Enter();
  Build();
  Take("Card4");
  Press("出售");
  EXPECT_EQ(Garage::Instance->sun, 15);
  Press("保存");
  const std::string saved = Files::Read(Garage::GetPath()).text;

  Restart();
  Enter();
  Press("读取");
  // The file keeps the parts but not what they were fitted to, so four parts come back and the
  // body has no wheels. Saving them again must give the same text.
  EXPECT_EQ(Garage::Instance->carObjects.Count(), 4);
  EXPECT_TRUE(Garage::Instance->cars[0]->car->wheels.empty());
  Press("保存");
  EXPECT_EQ(Files::Read(Garage::GetPath()).text, saved);
}

TEST_F(Workshop, LoadingAddsTheFilesPartsToTheCarBeingBuiltAndOnlyOnce) {
  Enter();
  const auto car = Build();
  ASSERT_TRUE(Files::Write("CarData.json", R"({"wheels":[{"type":1,"level":2}],"money":40})"));
  const Garage& garage = *Garage::Instance;
  // The file adds one wheel to the car's own two, which makes three wheels and five parts.
  // Repeated loads change nothing, even after a save has put the built car into the file as well.
  // The money is set to the file's 40 and not added up.
  for (const std::string_view press : {"读取", "读取", "保存", "读取"}) {
    SCOPED_TRACE(press);
    Press(press);
    ASSERT_TRUE(car);
    EXPECT_EQ(car->wheels.Count(), 2);
    EXPECT_EQ(car->weapons.Count(), 1);
    EXPECT_EQ(garage.carObjects.Count(), 5);
    EXPECT_EQ(garage.wheels.Count(), 3);
    EXPECT_EQ(garage.sun, 40);
  }
  EXPECT_EQ(garage.wheels.Slots().back()->level, 2);
}

TEST_F(Workshop, ABodySoldFetchesItsOwnPriceAndTakesItsPartsAlong) {
  Enter();
  const auto car = Build();
  // Both numbers are read first, since the body is gone after the sale. Only the body's own cost
  // is paid, though its wheels and gun leave the garage with it.
  const int price = car->carBody->cost, before = Garage::Instance->sun;
  Garage::Instance->SellObject(car->carBody);
  EXPECT_EQ(Garage::Instance->sun, before + price);
  EXPECT_TRUE(Garage::Instance->carObjects.empty());
  EXPECT_TRUE(Garage::Instance->wheels.empty());
  EXPECT_TRUE(Garage::Instance->weapons.empty());
}

// No load button is pressed here: entering the workshop already reads the file. Types 9 and -1 are
// dropped, and the good wheel gets level 0 because the file names none.
TEST_F(Workshop, UnknownPartsInTheFileAreSkipped) {
  ASSERT_TRUE(Files::Write("CarData.json", R"({"cars":[{"type":9}],"wheels":[{"type":-1},{"type":1}],"money":7})"));
  Enter();
  Press("保存");
  EXPECT_EQ(Files::Read("CarData.json").text, R"({"cars":[],"weapons":[],"wheels":[{"type":1,"level":0}],"money":7})");
}

TEST_F(Workshop, AFileCannotGiveBodiesBristlingWithMounts) {
  std::string mounts = R"({"type":0,"x":1,"y":0.5})";
  // Mount type 0 is for a weapon and type 1 for a wheel. The file asks for one weapon mount and
  // twenty wheel mounts, of which two remain.
  for (int i = 0; i < 20; ++i) mounts += R"(,{"type":1,"x":-3,"y":-1})";
  ASSERT_TRUE(Files::Write("CarData.json",
                           R"({"cars":[{"type":1,"level":0,"positionData":[)" + mounts + R"(]}],"money":-50})"));
  Enter();
  ASSERT_EQ(Garage::Instance->cars.Count(), 1);
  const auto body = Garage::Instance->cars[0];
  EXPECT_EQ(body->weaponPosition.Count(), 1);
  EXPECT_EQ(body->wheelPosition.Count(), 2);
  EXPECT_EQ(Garage::Instance->sun, -50) << "the money stands as saved";
}

TEST_F(Workshop, ABodyTakesNoMoreMountsThanANewOneHas) {
  std::string mounts = R"({"type":0,"x":0.5,"y":0.2})";
  // Even turns add a wheel mount and odd ones a weapon mount. That makes 2500 and, with the first,
  // 2501, and both are cut to two.
  for (int i = 0; i < 5000; ++i) mounts += i % 2 == 0 ? R"(,{"type":1,"x":1,"y":-1})" : R"(,{"type":0,"x":0,"y":0})";
  ASSERT_TRUE(Files::Write("CarData.json", R"({"cars":[{"type":0,"level":1,"positionData":[)" + mounts + "]}]}"));
  Enter();
  ASSERT_EQ(Garage::Instance->cars.Count(), 1);
  EXPECT_EQ(Garage::Instance->cars[0]->weaponPosition.Count(), 2);
  EXPECT_EQ(Garage::Instance->cars[0]->wheelPosition.Count(), 2);
}

}  // namespace
