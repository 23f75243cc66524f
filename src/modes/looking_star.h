#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"

/// The star puzzle: ghost pictures on fourteen cells, and the level is won once each cell holds its kind.
class LookingStar : public Component {
 public:
  struct PreStar {
    int theColumn = 0, theRow = 0;
    PlantType thePlantType = PlantType::Nothing;
    Ref<Node> preview;  // the ghost on the cell
  };

  List<PreStar> preStars;
  Ref<Board> board;
  bool over = false;  // solved

  void Created() override;
  void Frame() override;

 private:
  void SetPlantPreview(int column, int row, PlantType kind);
};
