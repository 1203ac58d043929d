#pragma once
// The engine layer's network facilities live in namespace Engine. Callers
// written against the first spelling, Harrowdeck::Engine, still compile.
// FIXME: remove once every caller says Engine::.

namespace Engine {}

namespace Harrowdeck {
namespace Engine = ::Engine;
}  // namespace Harrowdeck
