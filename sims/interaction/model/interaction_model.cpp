#include "sims/interaction/model/interaction_model.h"

#include "support/rounding.h"

#include <cmath>
#include <cstdlib>

namespace sims {

long double interactionProbability(PhotonType type, ViewScale view)
{
    if (view == ViewScale::LargeScale) return type == PhotonType::Line ? 0.2L : 0.005L;
    return type == PhotonType::Line ? 0.9L : 0.02L;
}

bool atomsConflict(PanePoint a, PanePoint b)
{
    return std::abs(a.x - b.x) <= 49 && std::abs(a.y - b.y) <= 49;
}

namespace {

std::uint16_t drawBound(int range)
{
    return static_cast<std::uint16_t>(range);
}

} // namespace

InteractionModel::InteractionModel(ViewScale view, support::RandomSource& random)
    : view_(view), xMax_(area_.width)
{
    if (view_ == ViewScale::LargeScale) {
        dots_.reserve(dotCount);
        for (int i = 0; i < dotCount; ++i) {
            PanePoint dot;
            dot.x = random.nextInt(drawBound(area_.width));
            dot.y = random.nextInt(drawBound(area_.height));
            dots_.push_back(dot);
        }
    } else {
        placeAtoms(random);
    }
}

// Each atom's centre lies in 20 .. size - 21 on both axes; a candidate too
// close to an earlier atom is dropped and both coordinates are drawn again.
// Fifteen atoms always fit: each one rules out at most a 99 x 99 square of
// the 345 x 345 choices, and sixteen such squares are needed to cover them.
void InteractionModel::placeAtoms(support::RandomSource& random)
{
    atoms_.reserve(atomCount);
    while (static_cast<int>(atoms_.size()) < atomCount) {
        PanePoint candidate;
        candidate.x = 20 + random.nextInt(drawBound(area_.width - 40));
        candidate.y = 20 + random.nextInt(drawBound(area_.height - 40));
        bool clear = true;
        for (const PanePoint& atom : atoms_) {
            if (atomsConflict(candidate, atom)) {
                clear = false;
                break;
            }
        }
        if (clear) atoms_.push_back(candidate);
    }
}

void InteractionModel::setInteraction(long double radius, long double probability)
{
    interactionRadius_ = radius;
    interactionProbability_ = probability;
}

std::optional<PhotonFrame> InteractionModel::startPhoton(support::RandomSource& random)
{
    if (!idle_) return std::nullopt;
    idle_ = false;
    direction_ = 0.0L;
    unscattered_ = true;
    excitedTicks_ = 0;
    photonInteractions_ = 0;
    const int y = 20 + random.nextInt(drawBound(area_.height - 40));
    photon_.emplace(photonSize, 7, y, direction_, photonSpeed);
    return photon_->draw();
}

InteractionTick InteractionModel::photonTick(support::RandomSource& random)
{
    InteractionTick tick;
    if (idle_) return tick;

    if (excitedTicks_ > 0) {
        --excitedTicks_;
        if (excitedTicks_ == 0) reemit(random, tick);
        return tick;
    }

    photon_->move();
    tick.frames.push(photon_->draw());
    const int x = photon_->x();
    const int y = photon_->y();

    if (area_.isOutside(x, y)) {
        tick.ended = true;
        if (!unscattered_) ++scatteredCount_;
        lastInteractions_ = photonInteractions_;
        if (lastInteractions_ > maxInteractions_) maxInteractions_ = lastInteractions_;
        idle_ = true;
        return tick;
    }

    if (xMin_ <= x && x <= xMax_) {
        if (view_ == ViewScale::LargeScale) {
            testLargeScale(random, tick);
        } else {
            testCloseUp(random, tick);
        }
    }
    return tick;
}

void InteractionModel::testLargeScale(support::RandomSource& random, InteractionTick& tick)
{
    if (!(random.nextReal() < interactionProbability_)) return;
    tick.interacted = true;
    unscattered_ = false;
    direction_ = random.nextReal() * support::twoPi;
    photon_->redirect(photon_->x(), photon_->y(), direction_, photonSpeed);
    tick.frames.push(photon_->draw());  // the black flash marks the point
    ++photonInteractions_;
}

// Only an atom within the radius draws a number; the first one it decides
// for holds the photon, which stays put until the atom re-emits it.
void InteractionModel::testCloseUp(support::RandomSource& random, InteractionTick& tick)
{
    for (int i = 0; i < static_cast<int>(atoms_.size()); ++i) {
        const long double dx = photon_->x() - atoms_[i].x;
        const long double dy = photon_->y() - atoms_[i].y;
        if (!(std::sqrt(dx * dx + dy * dy) < interactionRadius_)) continue;
        if (!(random.nextReal() < interactionProbability_)) continue;
        tick.interacted = true;
        tick.excitedAtom = i;
        unscattered_ = false;
        excitedTicks_ = holdTicks;
        hitAtom_ = i;
        ++photonInteractions_;
        return;
    }
}

// The photon leaves the atom's centre in a random direction; it is not drawn
// now, its next drawing is the black flash one step away.
void InteractionModel::reemit(support::RandomSource& random, InteractionTick& tick)
{
    tick.releasedAtom = hitAtom_;
    unscattered_ = false;
    direction_ = random.nextReal() * support::twoPi;
    photon_->redirect(atoms_[hitAtom_].x, atoms_[hitAtom_].y, direction_, photonSpeed);
}

void InteractionModel::resetCounts()
{
    scatteredCount_ = 0;
    lastInteractions_ = 0;
    maxInteractions_ = 0;
}

} // namespace sims
