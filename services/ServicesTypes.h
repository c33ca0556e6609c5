#pragma once

namespace umbravox {

// Declares the advertising, rating and analytics component types to the registry (idempotent).
void RegisterServicesTypes();

}  // namespace umbravox
