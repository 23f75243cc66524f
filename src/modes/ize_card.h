#pragma once

#include "input/card_ui.h"

/// A card that places a zombie, when playing as the zombies.
class IZECard : public CardUI {};
