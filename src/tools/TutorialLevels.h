#pragma once

namespace vireo {

/// Fills `Global().levelNumList` with the levels that have a tutorial, in rising order.
void InitPlayActiveLevel();

}  // namespace vireo
