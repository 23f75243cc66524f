#pragma once

namespace engine {

/// The general heap on huge pages, as the blocks of nodes and components already are: a crowded board's lists of
/// quads, items, bodies and poses span tens of megabytes, which with small pages miss the processor's table of address
/// translations every few objects.
namespace Heap {

/// Has every thread allocate from one heap, keeps buffers of up to 32 MiB in it rather than in mappings of their own,
/// grows it in large steps and asks for huge pages under it. Once, before the scene is built; again does nothing.
void PreferHugePages();
/// Asks for huge pages under what the heap has grown by since, before most of it is touched. Cheap when it has not
/// grown: the scene calls it every frame.
void KeepOnHugePages();
/// Whether this build and system back the heap with huge pages at all.
bool Advises();

}  // namespace Heap

}  // namespace engine
