#pragma once

#include <string>

// The fixed addresses of the link helper: the maker's own pages and store accounts, and
// the web hosts of the stores that are reached through a web page. Texts of the build.
struct LinkAddresses {
    std::string homePage;
    std::string twitterPage;
    std::string facebookPage;
    std::string samsungSellerId;
    std::string operaVendorId;
    std::string amazonWebHost;  // scheme and host, no trailing '/'
    std::string operaWebHost;   // scheme and host, no trailing '/'
    // The social network's graph service, where profile pictures are found by user id:
    // scheme, host and a trailing '/'.
    std::string socialGraphAddress;

    // The values this build ships with.
    static LinkAddresses BuildDefaults();
};
