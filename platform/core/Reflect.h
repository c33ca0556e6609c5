#pragma once
// Declaring types to the registry. Include this only from the .cpp that declares a subsystem's types.
//
//     void RegisterDoorTypes() {
//         DeclareComponent<Door>("Door")
//             .Base<Interactable>()
//             .Field("speed", &Door::speed)
//             .Field("onOpen", &Door::onOpen)
//             .Op("Open", &Door::Open)
//             .Op("SetLocked", &Door::SetLocked);  // one argument: bool, int, float, string, enum, Object*
//     }
//
// The pieces: FieldTraits.h (the field types, and how each loads, copies, prints and parses) and
// TypeBuilder.h (the builder and DeclareComponent, DeclareAsset, DeclareRecord).

#include "platform/core/FieldTraits.h"
#include "platform/core/TypeBuilder.h"
