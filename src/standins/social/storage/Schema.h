#pragma once

#include "standins/social/storage/Database.h"

namespace vireo::social {

bool HasSchema(Database& db);
void CreateSchema(Database& db);
/// Brings a database of an earlier version up to date, keeping what it holds.
void Upgrade(Database& db);

}  // namespace vireo::social
