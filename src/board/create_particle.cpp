/*
 * Copies an effect's template to a position and can then put the whole copy on the sorting layer
 * of a board row. SetParticle makes the copy and SetLayer goes down through its tree.
 */
#include "board/create_particle.h"

#include "app/game_app.h"
#include "board/board.h"
#include "engine/render/drawable.h"
#include "engine/render/sorting_group.h"

Ref<Node> CreateParticle::SetParticle(Particle theParticleType, Vec2 position, int row, bool setLayer) {
  // Without a board the copy gets no parent.
  const Ref<Node> parent = Board::Instance ? Board::Instance->node : nullptr;
  const Ref<Node> effect = GameAPP::particlePrefab[theParticleType].Copy({.parent = parent, .at = position});
  if (setLayer) SetLayer(effect, row);
  return effect;
}

void CreateParticle::SetLayer(Ref<Node> effect, int row) {
  const SortingLayer layer = RowLayer(Row::Particle, row);
  if (const Ref<SortingGroup> group = effect->Get<SortingGroup>()) group->sortingLayer = layer;
  if (const Ref<Drawable> drawable = effect->Get<Drawable>()) drawable->sortingLayer = layer;
  // Nodes below may have drawables of their own, so each gets the same row's layer.
  for (int i = 0; i < effect->ChildCount(); ++i) SetLayer(effect->Child(i), row);
}
