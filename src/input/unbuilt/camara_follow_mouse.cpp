// Stand-ins that give way to the real definitions. Delete this file once CamaraFollowMouse is built.

#include "input/camera_follow.h"

// clang-format off
[[gnu::weak]] void CamaraFollowMouse::Created() { NotBuilt("CamaraFollowMouse::Created"); }
[[gnu::weak]] void CamaraFollowMouse::Frame() { NotBuilt("CamaraFollowMouse::Frame"); }
[[gnu::weak]] void CamaraFollowMouse::AdjustCameraPosition() { NotBuilt("CamaraFollowMouse::AdjustCameraPosition"); }
[[gnu::weak]] void CamaraFollowMouse::ResetCamera() { NotBuilt("CamaraFollowMouse::ResetCamera"); }
