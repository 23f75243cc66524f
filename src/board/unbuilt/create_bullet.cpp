// Stand-ins that give way to the real definitions. Delete this file once CreateBullet is built.

#include "board/create_bullet.h"

// clang-format off
[[gnu::weak]] Ref<Bullet> CreateBullet::SetBullet(Vec2 position, int theRow, BulletType theBulletType, MoveWay theMovingWay) { NotBuilt("CreateBullet::SetBullet"); return {}; }
[[gnu::weak]] Ref<Bullet> CreateBullet::AddUniqueComponent(BulletType theBulletType, Ref<Node> bullet) { NotBuilt("CreateBullet::AddUniqueComponent"); return {}; }
[[gnu::weak]] void CreateBullet::SetLayer(Ref<Bullet> bullet, int theRow) { NotBuilt("CreateBullet::SetLayer"); }
[[gnu::weak]] void CreateBullet::AddToList(Ref<Bullet> bullet) { NotBuilt("CreateBullet::AddToList"); }
