#pragma once
// Scene files: JSON scenes built into a scene a slice at a time.
//
// A scene file holds `{ "objects": [ OBJECT, ... ] }`, the scene's root objects.
//   OBJECT     { "name": "Canvas", "tag": "Untagged", "active": true, "position": [x, y, z],
//                "rotation": [pitch, yaw, roll], "components": [ COMPONENT, ... ],
//                "children": [ OBJECT, ... ] }            only "name" is required; rotation in degrees
//              or a PLACEMENT, in any list of objects
//   PLACEMENT  { "place": "levels/Level01.json", "name": "Level01", "tag": "Untagged", "active": true,
//                "position": [x, y, z], "rotation": [pitch, yaw, roll],
//                "overrides": { "PATH:Class": { FIELD: VALUE, ... } } }      only "place" is required
//   COMPONENT  { "class": "Button", "enabled": true, "fields": { "interactable": false },
//                "events": { "onClick": [ BINDING, ... ] } }   only "class" is required
//   BINDING    { "target": "Canvas/Menu:MainMenu", "operation": "Play", "argument": 3 }
// Field values: true/false, ints (32-bit, no fraction), numbers, strings, [x, y, z], arrays; null for
// a null reference. A scene object is named by its path from a root ("Canvas/Menu/Play": the first of
// equal names wins at each level); a component by "PATH:Class" or "PATH" (the first component of
// the field's class); a template or data asset by its name. A binding's target is "PATH:Class"; its
// argument, when given, must be of the kind the operation takes, and without one the event's payload
// is passed on (see BoundEvent). Unknown keys, classes, fields, events and operations are errors, as
// are keys repeated in one object and names that are empty or hold '/' or ':'.
// Template files wrap one OBJECT, in which paths start at that object's own name.
// A placement stands for the OBJECT of another file, `{ "object": OBJECT }` (its path from the content
// folder), read into the scene while the scene loads: its paths start at its own object's name, and
// its faults name that file. The placement may rename, retag, (de)activate, move and turn the copy
// (without "position" the file's own place is kept; the objects below keep theirs relative to it), and
// set fields of its components: an override names a component by a path that starts at the copy's
// name, and its values are read in the placing file (paths from its roots). A file that places itself,
// directly or through others, is a fault; placed files may place others.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ObjectTree.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

class ContentLibrary;
class SceneObject;

/// Loads one scene file: reads and checks the whole file, with the files it places, in the first
/// slice, makes `batch` objects per slice after that (placed ones among them), and sets references
/// and event bindings in the last. Every fault the
/// reflection tables can see is found in the first slice, before any object exists; the faults that
/// components find in their own fields (Reflected::CheckContent) come with the last. Either way all
/// of them are thrown as one ContentError, and the scene being built is left to be discarded.
class SceneFileLoader final : public SceneLoader {
 public:
  /// Objects made per slice by default: a few milliseconds of work on a phone.
  static constexpr std::size_t kDefaultBatch = 200;

  /// The file's objects as read, kept between loads of one scene: content does not change while
  /// the game runs, so only the first load reads the files.
  struct ReadCache {
    std::shared_ptr<const ObjectTree> tree;
  };

  /// A loader of the file at `path`, resolving templates, assets and classes through `library`;
  /// with a `cache`, a file read faultlessly once is not read again.
  SceneFileLoader(std::filesystem::path path, const ContentLibrary& library,
                  std::size_t batch = kDefaultBatch, std::shared_ptr<ReadCache> cache = nullptr);

  /// Does the next slice into `scene` (the same scene every call); returns the fraction done.
  float Advance(Scene& scene) override;

 private:
  float Fraction() const;

  std::filesystem::path path_;
  std::string file_;
  const ContentLibrary& library_;
  std::size_t batch_;
  std::shared_ptr<ReadCache> cache_;
  std::shared_ptr<const ObjectTree> tree_;
  std::vector<SceneObject*> made_;
  std::size_t slicesDone_ = 0;
  std::size_t slices_ = 1;
  std::size_t next_ = 0;
  bool done_ = false;
};

}  // namespace engine
