/*
 * Holds the clip names as plain public strings, which the registration in SoundComponents.cpp
 * exposes under the same names so that the template can fill them. Callers read them through the
 * const getters and pass the result on to be played.
 */
#pragma once
// The interface sounds of the service layer (parental gate, notifications, promotion button),
// played as one-shots at volume 1 on the sound manager's sound channel.
#include <string>

#include "app/audio/BF_SoundCollection.h"

namespace Brightfold {

class BF_SoundCollectionGeneral : public BF_SoundCollection<BF_SoundCollectionGeneral> {
public:
    // Must stay equal to the name given to the registry in registerSoundComponents.
    static const char* TypeName() { return "BF_SoundCollectionGeneral"; }

    std::string generalButtonClick, generalSuccess, generalFailure;
    std::string parentalGateButtonTouch, parentalGateSuccess, parentalGateError;
    std::string moreAppsButtonTouch;
    std::string notifySuccess, notifyNote, notifyError;

    // The getters return references into this object, so a caller that may outlive it needs a
    // copy. A clip left out of the template reads as an empty string.
    const std::string& GeneralButtonClick() const { return generalButtonClick; }
    const std::string& GeneralSuccesess() const { return generalSuccess; }
    const std::string& GeneralFailure() const { return generalFailure; }
    const std::string& ParentalGateButtonTouch() const { return parentalGateButtonTouch; }
    const std::string& ParentalGateSuccess() const { return parentalGateSuccess; }
    const std::string& ParentalGateError() const { return parentalGateError; }
    const std::string& MoreAppsButtonTouch() const { return moreAppsButtonTouch; }
    const std::string& NotifySuccess() const { return notifySuccess; }
    const std::string& NotifyNote() const { return notifyNote; }
    const std::string& NotifyError() const { return notifyError; }
};

}  // namespace Brightfold
