#pragma once

#include "standins/social/storage/Database.h"

namespace vireo::social {

bool HasSchema(Database& db);
void CreateSchema(Database& db);

}  // namespace vireo::social
