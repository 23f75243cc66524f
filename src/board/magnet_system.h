#pragma once

#include "app/prelude.h"

/// Magnet plants in the same or touching cells form a network, and each knows the size of its own.
class MagnetSystem {
 public:
  /// Works the networks out afresh: after any plant has come, gone or moved.
  static void MagnetSystemUpdate();
  /// The members of the plant's network; none if it is no magnet plant.
  static RefList<Plant> GetPlants(Ref<Plant> plant);

 private:
  /// Takes the network of `plants[start]` out of `plants`, linking its members as it goes.
  static RefList<Plant> BFS(int start, RefList<Plant>& plants);

  static inline List<RefList<Plant>> systems;
};

/// The link drawn between two cells of a network.
class MagnetLine : public Component {
 public:
  Ref<LineRenderer> lineRenderer;
  int firstColumn = 0, firstRow = 0, secondColumn = 0, secondRow = 0;

  void Created() override;
  void SetLinePositions(int column0, int row0, int column1, int row1);
};

/// Keeps a board's magnet lines, which are hidden and shown again rather than destroyed.
class MagnetLineMgr : public Component {
 public:
  static inline Ref<MagnetLineMgr> Instance;
  RefList<MagnetLine> magnetLines;

  void Created() override { Instance = this; }
  /// Shows the line between the two cells.
  Ref<MagnetLine> GetLine(int column0, int row0, int column1, int row1);
  /// Hides it. None if there never was one.
  Ref<MagnetLine> DestoryLine(int column0, int row0, int column1, int row1);

 private:
  Ref<MagnetLine> FindLine(Cell a, Cell b) const;
};
