#pragma once
// Reading objects, their components and component fields out of a data file into a scene. DataStore calls
// it for scenes and templates; loaders of other file kinds may call it for objects they hold.
//
// - Children nest at most DataStore::kMaxObjectDepth levels, a template's own levels included: a deeper
//   file is refused, never read by recursion without end.
// - Every fault is the context's DataError at the place it was found.

namespace engine {

class LoadContext;
class Object;
class Scene;
struct TypeInfo;

namespace internal {
class JsonView;
}

// Reads an object spec into `scene` (under `parent`).
Object& ReadObject(const internal::JsonView& json, LoadContext& ctx, Scene& scene, Object* parent);
// Loads `fields` (a JSON object) into a component or record of `type` at `address`.
void ReadFields(const internal::JsonView& json, LoadContext& ctx, const TypeInfo& type, void* address);

}  // namespace engine
