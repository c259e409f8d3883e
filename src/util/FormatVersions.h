#pragma once
// Every project format version the readers know, one line each, and a named
// threshold per read branch. Records compare the archive's format version
// (wxSerialize::GetFormatVersion) with these, never with bare numbers.
// Writing always lays down the newest layout.

// The format version written by this program; files of a higher version are
// refused. Files from 100 up are read.
constexpr int kFormatVersionOldest = 100;
constexpr int kFormatVersionCurrent = 1310;

// Event record: the easing follows the length from 105, the angle follows the
// easing from 290.
constexpr int kVerEventEasing = 105;
constexpr int kVerEventAngle = 290;

// Hyperlink style: shadows, transition and line width from 400; the reversed
// effect from 480.
constexpr int kVerLinkStyleShadowAndEffect = 400;
constexpr int kVerLinkStyleReverseTransition = 480;

// Menu item: events follow the children from 480; link relations from 580;
// roles and access mode from 980.
constexpr int kVerMenuItemEvents = 480;
constexpr int kVerMenuItemRel = 580;
constexpr int kVerMenuItemAccess = 980;
