#pragma once

#include "plants/core/plant.h"

/// Glows and makes a sun whenever its production timer runs out.
class Producer : public Plant {
 public:
  void Frame() override;
  void ProducerUpdate() override;

  virtual void ProduceSun() { Yield(); }
  virtual void ProduceSunWithNoSound() { Drop(); }
};

/// The plain producer.
class SunFlower : public Producer {};
