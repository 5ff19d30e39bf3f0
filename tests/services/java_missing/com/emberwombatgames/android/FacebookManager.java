package com.emberwombatgames.android;

// A social-network bridge with few of the methods native code asks for.
public final class FacebookManager {
    private FacebookManager() {}

    public static String getMeUserId() {
        return null;
    }

    public static int getFetchedFriendsCount() {
        throw new IllegalStateException("no friends fetched");
    }
}
