// Stand-ins that give way to the real definitions. Delete this file once TravelStart is built.

#include "modes/travel_start.h"

#include "levels/init_board.h"

[[gnu::weak]] void TravelStart::InitStart() {
  NotBuilt("TravelStart::InitStart");
  InitBoard::Instance->ContinueLevel();
}
