#pragma once
// Web addresses and telephone numbers the information pages show and open, in one place.
//
// For whoever deploys the game: set the addresses and the hotline's number here. The texts are
// measured against their columns by the game tests, so run them after a change.

#include <string>
#include <string_view>

namespace links {

// The foundation's web site, the label its button shows, and its page on Facebook.
inline constexpr std::string_view kFoundationWeb = "https://www.hjertebo.dk";
inline constexpr std::string_view kFoundationWebLabel = "www.hjertebo.dk";
inline constexpr std::string_view kFoundationFacebook = "https://www.facebook.com/hjertebo";
// The web site of the foundation's other campaign; until it has an address of its own, the
// foundation's web site, where its campaigns are presented.
inline constexpr std::string_view kCampaignWeb = kFoundationWeb;
inline constexpr std::string_view kCampaignWebLabel = kFoundationWebLabel;
// The poison hotline's web page and the label its button shows.
inline constexpr std::string_view kHotlineWeb = "https://www.dudevavidi.dk";
inline constexpr std::string_view kHotlineWebLabel = "www.dudevavidi.dk";

// The poison hotline's telephone number, as it should be read ("12 34 56 78"). Empty until a
// real number is set: the texts then name the hotline without a number and give the emergency
// number, which always reaches help, in sentences that hold without the hotline's number.
inline constexpr std::string_view kHotlinePhone = "";
inline constexpr std::string_view kEmergencyPhone = "112";

inline bool hotlinePhoneKnown() { return !kHotlinePhone.empty(); }

}  // namespace links
