/*
 * Loads the rivals' names, one per line of a text resource, and the logo names once in the
 * constructor, then draws from them at random, so repeats are possible.
 */
#include "races/Rivals.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/io/Resources.h"
#include "team/TeamLogo.h"

namespace vireo {

RivalPool::RivalPool()
    : m_names(Split(Resources::ReadText("Configs/english_name"), '\n')), m_logos(TeamLogo::Names()) {}

std::string RivalPool::DrawName() const {
    return Random::Pick(m_names);
}

std::string RivalPool::DrawLogo() const {
    return m_logos[Random::Range(0, m_logos.Count() - 1)];
}

}  // namespace vireo
