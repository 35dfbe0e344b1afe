#pragma once
// How many folder listings one recording search may still request. Each
// listing is a connection of its own to the recorder; the bound keeps a
// search over a long range (or one a recorder answers with folders but no
// recordings) from holding the caller for thousands of requests.

class ListingRequestBudget {
public:
    explicit ListingRequestBudget(int requests);

    // Takes one request; false, after logging once that the search stops
    // there, when none is left.
    bool take();
    int left() const { return m_left; }

private:
    int m_granted;
    int m_left;
    bool m_reported = false;
};
