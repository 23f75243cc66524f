#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"
#include "zombies/core/zombie_type.h"

/// The lesson of an adventure level. It holds the waves back until it is over.
///
/// Each lesson is a sequence that moves only while the battle runs. One whose pupil is lost ends early.
class TutorManager : public Component {
 public:
  void FirstFrame() override;

 private:
  Sequence Teach();
  Sequence TutorUpdate1();
  Sequence TutorUpdate4();
  Sequence TutorUpdate7();
  Sequence TutorUpdate8();
  Sequence TutorUpdate10();
  Sequence TutorUpdate13();
  Sequence TutorUpdate15();
  Sequence TutorUpdate22();
  Sequence TutorUpdate24();
  Sequence TutorUpdate30();
  Sequence TutorUpdate35();
  Sequence TutorUpdate42();
  void TutorOver();

  Ref<Plant> missionPlant;
  Ref<Zombie> missionZombie;
};
