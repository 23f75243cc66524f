// Stand-ins that give way to the real definitions. Delete this file once Bucket is built.

#include "input/bucket.h"

// clang-format off
[[gnu::weak]] void Bucket::FirstFrame() { NotBuilt("Bucket::FirstFrame"); }
[[gnu::weak]] void Bucket::Frame() { NotBuilt("Bucket::Frame"); }
[[gnu::weak]] void Bucket::Pick() { NotBuilt("Bucket::Pick"); }
[[gnu::weak]] void Bucket::Use() { NotBuilt("Bucket::Use"); }
[[gnu::weak]] void Bucket::PutDown() { NotBuilt("Bucket::PutDown"); }
