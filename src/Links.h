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

// The poison hotline's telephone number, as it is read out ("82 12 12 12"), and the country
// code it is dialled with from a phone. The default is the Danish national poison line
// (Giftlinjen at Bispebjerg Hospital), open day and night.
inline constexpr std::string_view kHotlinePhone = "82 12 12 12";
inline constexpr std::string_view kHotlineCountryCode = "+45";
inline constexpr std::string_view kEmergencyPhone = "112";
static_assert(!kHotlinePhone.empty(), "the pages tell parents to call this number");

// The hotline's number as a `tel:` address, which phones dial and desktops hand to a softphone.
inline std::string hotlineTel() {
    std::string tel = "tel:" + std::string(kHotlineCountryCode);
    for (char c : kHotlinePhone)
        if (c != ' ') tel += c;
    return tel;
}

}  // namespace links
