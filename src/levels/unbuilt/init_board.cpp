// Stand-ins that give way to the real definitions. Delete this file once InitBoard is built.

#include "levels/init_board.h"

// A coroutine that finishes without doing anything, so the functions below that return a Sequence
// have a valid one to hand out. Being static, it does not clash with the helper of the same name
// beside PrizeMgr.
static Sequence Nothing() { co_return; }

// clang-format off
[[gnu::weak]] void InitBoard::Created() { NotBuilt("InitBoard::Created"); }
// A weak symbol yields at link time to an ordinary definition with the same signature. Real
// methods can therefore arrive one at a time without duplicate symbol errors, and the rest keep
// reporting their names through NotBuilt.
[[gnu::weak]] void InitBoard::Frame() { NotBuilt("InitBoard::Frame"); }
[[gnu::weak]] void InitBoard::InitSelectUI() { NotBuilt("InitBoard::InitSelectUI"); }
[[gnu::weak]] void InitBoard::PreSelectCard() { NotBuilt("InitBoard::PreSelectCard"); }
[[gnu::weak]] void InitBoard::StartInit() { NotBuilt("InitBoard::StartInit"); }
[[gnu::weak]] void InitBoard::QuickInGame() { NotBuilt("InitBoard::QuickInGame"); }
[[gnu::weak]] void InitBoard::ContinueLevel() { NotBuilt("InitBoard::ContinueLevel"); }
[[gnu::weak]] void InitBoard::ShowUI() { NotBuilt("InitBoard::ShowUI"); }
[[gnu::weak]] void InitBoard::LookLawn() { NotBuilt("InitBoard::LookLawn"); }
[[gnu::weak]] void InitBoard::RemoveUI() { NotBuilt("InitBoard::RemoveUI"); }
// The empty braces give false here, and 0 for the float of EaseInOut.
[[gnu::weak]] bool InitBoard::CheckIfOptionalCard() const { NotBuilt("InitBoard::CheckIfOptionalCard"); return {}; }
[[gnu::weak]] void InitBoard::RightMoveCamera() { NotBuilt("InitBoard::RightMoveCamera"); }
[[gnu::weak]] void InitBoard::LeftMoveCamera() { NotBuilt("InitBoard::LeftMoveCamera"); }
[[gnu::weak]] void InitBoard::MoveOverEvent(Pan direction) { NotBuilt("InitBoard::MoveOverEvent"); }
[[gnu::weak]] void InitBoard::InitZombieFromList() { NotBuilt("InitBoard::InitZombieFromList"); }
[[gnu::weak]] void InitBoard::InitMower() { NotBuilt("InitBoard::InitMower"); }
[[gnu::weak]] void InitBoard::ReadySetPlant() { NotBuilt("InitBoard::ReadySetPlant"); }
// Not a coroutine itself, as it has no co_await or co_return. NotBuilt therefore runs at the call,
// not when the returned sequence is first resumed.
[[gnu::weak]] Sequence InitBoard::MoveDirection(Ref<Node> obj, float distance) { NotBuilt("InitBoard::MoveDirection"); return Nothing(); }
[[gnu::weak]] float InitBoard::EaseInOut(float t) { NotBuilt("InitBoard::EaseInOut"); return {}; }
[[gnu::weak]] Sequence InitBoard::MoveObject(Vec2 endPos, float speed, Pan direction, Ref<Node> obj) { NotBuilt("InitBoard::MoveObject"); return Nothing(); }
[[gnu::weak]] Sequence InitBoard::LookTheLawn(Vec2 target, Ref<Node> obj, float moveSpeed) { NotBuilt("InitBoard::LookTheLawn"); return Nothing(); }
[[gnu::weak]] Sequence InitBoard::DisLookTheLawn(Vec2 target, Ref<Node> obj, float moveSpeed) { NotBuilt("InitBoard::DisLookTheLawn"); return Nothing(); }
[[gnu::weak]] Sequence InitBoard::MoveMowers(Ref<Node> mower) { NotBuilt("InitBoard::MoveMowers"); return Nothing(); }
[[gnu::weak]] Sequence InitBoard::DecreaseVolume() { NotBuilt("InitBoard::DecreaseVolume"); return Nothing(); }
