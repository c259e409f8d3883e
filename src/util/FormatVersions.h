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

// Object style record (CLoomStyle): padding and margin from 480, though the
// margin is only kept from 580, where the flex-item fields, the border alphas
// and the shadow type follow; divider heights from 810, divider offsets from
// 880; shadow spread, shadow gradient and the extra pair from 1280.
constexpr int kVerStylePadding = 480;
constexpr int kVerStyleMarginFlex = 580;
constexpr int kVerStyleDividerHeight = 810;
constexpr int kVerStyleDividerOffset = 880;
constexpr int kVerStyleShadowGradient = 1280;

// Background style record (CBackgroundStyle): extraValue from 580, extraText
// from 980.
constexpr int kVerBackgroundExtraValue = 580;
constexpr int kVerBackgroundExtraText = 980;

// Page objects and card items store their transition and animation lists
// (after the other fields of their record) from 290.
constexpr int kVerObjectAnimations = 290;

// Page-object record (CLoomObject): custom tag code and custom style from 200;
// the graphic drop shadow from 380; size mode and maximum width from 400;
// conditions from 480; option bytes and use-theme from 580;
// synchronisation and host object from 680; section dividers from 810 and
// their offsets from 880; login visibility from 980; publish flags from 1100;
// mouse-track and tilt effects from 1200; the asset folder from 1300; the
// easy breakpoint record, the last item of the base part, from 1280.
constexpr int kVerObjectCustomCode = 200;
constexpr int kVerObjectGraphicShadow = 380;
constexpr int kVerObjectSizeMode = 400;
constexpr int kVerObjectConditions = 480;
constexpr int kVerObjectOptions = 580;
constexpr int kVerObjectBreakpointEasy = 1280;
constexpr int kVerObjectSynchronisation = 680;
constexpr int kVerObjectDividers = 810;
constexpr int kVerObjectDividerOffset = 880;
constexpr int kVerObjectLoginVisibility = 980;
constexpr int kVerObjectPublishFlags = 1100;
constexpr int kVerObjectPointerEffects = 1200;
constexpr int kVerObjectAssetFolder = 1300;

// Named style record (CStyle): border radius and box shadow from 120;
// animation, transition, text shadow, text alignment and background size from
// 290; the per-breakpoint variants from 400; gradient, cursor, background
// alpha, per-side borders and extraNumber from 580; filters from 680; text
// stroke from 880; dark-scheme colours from 980; the later fields from 1280.
constexpr int kVerNamedStyleShadow = 120;
constexpr int kVerNamedStyleAnimation = 290;
constexpr int kVerNamedStyleVariants = 400;
constexpr int kVerNamedStyleSides = 580;
constexpr int kVerNamedStyleFilters = 680;
constexpr int kVerNamedStyleStroke = 880;
constexpr int kVerNamedStyleDarkColours = 980;
constexpr int kVerNamedStyleLaterFields = 1280;

// Breakpoints: the page style of a breakpoint and the style of each object
// state are stored from 400; older states carry no style.
constexpr int kVerBreakPointStyle = 400;

// Page record: the breakpoint list, the active breakpoint, the activation mode
// and the default layout from 400; the social fields (app id, Open Graph,
// canonical URL, alternate links) from 480; preloader, scrollbar,
// small-screen switches and the start/end-of-page HTML blocks from 1280.
constexpr int kVerPageBreakpoints = 400;
constexpr int kVerPageSocial = 480;
constexpr int kVerPageLaterFields = 1280;

// Project document record: the custom colours from 103; the output options
// from 188; inline-style and visibility flags from 290; site variables and
// the formatting choices from 400; semantic tags from 480; user roles from
// 580; file types and the last page shown from 680; cache busting from 780;
// robots.txt and e-commerce from 880; the dark scheme from 980; the Font
// Awesome version (and MySQL synchronisation kept) from 1080; custom HTML
// comments and the mobile view width from 1280.
constexpr int kVerProjectCustomColours = 103;
constexpr int kVerProjectOutputOptions = 188;
constexpr int kVerProjectInlineStyles = 290;
constexpr int kVerProjectFormatting = 400;
constexpr int kVerProjectSemanticTags = 480;
constexpr int kVerProjectUserRoles = 580;
constexpr int kVerProjectFileTypes = 680;
constexpr int kVerProjectCacheBusting = 780;
constexpr int kVerProjectRobotsTxt = 880;
constexpr int kVerProjectDarkScheme = 980;
constexpr int kVerProjectFontAwesome = 1080;
constexpr int kVerProjectHtmlComments = 1280;
