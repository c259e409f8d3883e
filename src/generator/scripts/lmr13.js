// The action script of generated pages ("lmr13.min.js"): the functions that
// the statements of event actions call, in the argument orders those
// statements use. It is minified when the program is built and written into
// every page folder that needs it. Elements are found by id; an id that
// names no element makes a call do nothing. Functions that animate use jQuery
// (and jQuery UI's effects where the page loads them).

// Opens the address in a new window with the given window features ('yes' or
// 'no' for the bars, numbers for the position and size).
function popupwnd(url, toolbar, menubar, locationbar, resize, scrollbars, statusbar, left, top, width, height)
{
   var features = 'toolbar=' + toolbar + ',menubar=' + menubar + ',location=' + locationbar +
      ',resizable=' + resize + ',scrollbars=' + scrollbars + ',status=' + statusbar +
      ',left=' + left + ',top=' + top + ',width=' + width + ',height=' + height;
   var popup = window.open(url, '', features);
   if (popup && popup.focus)
   {
      popup.focus();
   }
}

function lwElement(id)
{
   return document.getElementById(id);
}

// Prints the element alone: everything else is hidden while the print dialog
// is open.
function printElement(id)
{
   var element = lwElement(id);
   if (!element)
   {
      return;
   }
   var style = document.createElement('style');
   style.textContent = '@media print { .lw-print-hide { display: none !important; } }';
   document.head.appendChild(style);
   var hidden = [];
   for (var node = element; node && node.parentNode && node !== document.body; node = node.parentNode)
   {
      var siblings = node.parentNode.children;
      for (var i = 0; i < siblings.length; i++)
      {
         var sibling = siblings[i];
         if (sibling !== node && sibling.tagName !== 'SCRIPT' && sibling.tagName !== 'STYLE')
         {
            hidden.push([sibling, sibling.getAttribute('class')]);
            sibling.classList.add('lw-print-hide');
         }
      }
   }
   window.print();
   // Every element gets back its class attribute as it was.
   for (var j = 0; j < hidden.length; j++)
   {
      if (hidden[j][1] === null)
      {
         hidden[j][0].removeAttribute('class');
      }
      else
      {
         hidden[j][0].setAttribute('class', hidden[j][1]);
      }
   }
   style.parentNode.removeChild(style);
}

// Shows (1) or hides (0) the element. An element hidden with display:none
// (as pages that hide that way write it) is shown by its display and hidden
// again the same way; any other by its visibility.
function ShowObject(id, flag)
{
   var element = lwElement(id);
   if (!element)
   {
      return;
   }
   if (flag)
   {
      element.style.visibility = 'visible';
      if (element.style.display === 'none' || window.getComputedStyle(element).display === 'none')
      {
         element.style.display = element.getAttribute('data-display') || 'block';
         element.setAttribute('data-lw-hide', 'display');
      }
   }
   else if (element.getAttribute('data-lw-hide') === 'display')
   {
      element.style.display = 'none';
   }
   else
   {
      element.style.visibility = 'hidden';
   }
}

// Moves the element to a position in pixels.
function MoveObject(id, left, top)
{
   var element = lwElement(id);
   if (element)
   {
      element.style.left = left + 'px';
      element.style.top = top + 'px';
   }
}

// Turns the element to the angle in degrees, measured from its unturned
// position.
function Rotate(id, angle)
{
   var element = lwElement(id);
   if (!element)
   {
      return;
   }
   angle = parseFloat(angle) || 0;
   element.style.transition = 'transform 400ms ease';
   element.style.transform = 'rotate(' + angle + 'deg)';
   element.setAttribute('data-angle', angle);
}

// Shows another image: the source of the element when it is an image,
// otherwise of the first image inside it.
function SetImage(id, url)
{
   var element = lwElement(id);
   if (!element)
   {
      return;
   }
   var image = element.tagName === 'IMG' ? element : element.getElementsByTagName('img')[0];
   if (image)
   {
      image.removeAttribute('srcset');
      image.src = url;
   }
}

// Gives every element the selector matches this class instead of the ones it
// had.
function SetClass(selector, className)
{
   var elements = document.querySelectorAll(selector);
   for (var i = 0; i < elements.length; i++)
   {
      elements[i].className = className;
   }
}

// Replaces, on every element the selector matches, the class its data-class
// attribute names by the new class, and remembers the new one there.
function UpdateClass(selector, className)
{
   var elements = document.querySelectorAll(selector);
   for (var i = 0; i < elements.length; i++)
   {
      var element = elements[i];
      var current = element.getAttribute('data-class');
      if (current && element.classList.contains(current))
      {
         element.classList.remove(current);
      }
      if (className)
      {
         element.classList.add(className);
      }
      element.setAttribute('data-class', className);
   }
}

// A length of an animation: a bare number counts as pixels.
function lwLength(value)
{
   return /^-?[0-9.]+$/.test(value) ? value + 'px' : value;
}

// Animates position, size and opacity (0 to 100 or 0 to 1) of the element
// over the duration in milliseconds; empty values stay as they are. A
// non-empty angle turns the element as well.
function Animate(id, left, top, width, height, opacity, duration, angle)
{
   var element = lwElement(id);
   if (!element)
   {
      return;
   }
   var properties = {};
   if (left !== '')
   {
      properties.left = lwLength(left);
   }
   if (top !== '')
   {
      properties.top = lwLength(top);
   }
   if (width !== '')
   {
      properties.width = lwLength(width);
   }
   if (height !== '')
   {
      properties.height = lwLength(height);
   }
   if (opacity !== '')
   {
      var value = parseFloat(opacity);
      properties.opacity = value > 1 ? value / 100 : value;
   }
   var turning = angle !== '' && angle !== undefined;
   // With the rotate plug-in the turn runs inside the same animation.
   if (turning && $.fx && $.fx.step.rotate)
   {
      element.style.transition = '';
      properties.rotate = parseFloat(angle) || 0;
      turning = false;
   }
   if ($.fn.animate)
   {
      $(element).stop().animate(properties, duration);
   }
   else
   {
      $(element).css(properties);
   }
   if (turning)
   {
      Rotate(id, angle);
   }
}

// Restores a form field from the browser storage named storage + "Storage":
// type 1 the checked state, type 2 the selected index, else the value.
function LoadValue(id, storage, type)
{
   var element = lwElement(id);
   var store = window[storage + 'Storage'];
   if (!element || !store)
   {
      return;
   }
   var value = store.getItem(id);
   if (value === null)
   {
      return;
   }
   if (type == 1)
   {
      element.checked = value === 'true';
   }
   else if (type == 2)
   {
      element.selectedIndex = parseInt(value, 10);
   }
   else
   {
      element.value = value;
   }
}

// Saves a form field into the browser storage named storage + "Storage".
function StoreValue(id, storage, type)
{
   var element = lwElement(id);
   var store = window[storage + 'Storage'];
   if (!element || !store)
   {
      return;
   }
   if (type == 1)
   {
      store.setItem(id, element.checked ? 'true' : 'false');
   }
   else if (type == 2)
   {
      store.setItem(id, String(element.selectedIndex));
   }
   else
   {
      store.setItem(id, element.value);
   }
}

// The media element of an audio or video object: the element itself or the
// first audio or video element inside it.
function lwMedia(id)
{
   var element = lwElement(id);
   if (!element)
   {
      return null;
   }
   if (typeof element.play === 'function')
   {
      return element;
   }
   return element.querySelector('audio, video');
}

function PlayAudio(id)
{
   var media = lwMedia(id);
   if (media)
   {
      var playing = media.play();
      if (playing && playing.catch)
      {
         playing.catch(function() {});
      }
   }
}

function PauseAudio(id)
{
   var media = lwMedia(id);
   if (media)
   {
      media.pause();
   }
}

function StopAudio(id)
{
   var media = lwMedia(id);
   if (media)
   {
      media.pause();
      media.currentTime = 0;
   }
}

// Whether the element counts as shown for a toggle.
function ToggleHelper(element)
{
   var style = window.getComputedStyle(element);
   return style.display !== 'none' && style.visibility !== 'hidden';
}

// The jQuery UI effect and its options for an effect name of the event
// editor ("slideleft" is the slide effect from the left, ...).
function lwEffect(effect)
{
   var directions = { left: 'left', right: 'right', up: 'up', down: 'down', horizontal: 'horizontal', vertical: 'vertical' };
   var match = /^(blind|clip|drop|slide)(left|right|up|down|horizontal|vertical)$/.exec(effect);
   if (match)
   {
      return { name: match[1], options: { direction: directions[match[2]] } };
   }
   return { name: effect, options: {} };
}

// Shows (1) or hides (0) the element with an effect over the duration; with
// jQuery UI's effects any effect of the editor, without them a fade.
function ShowObjectWithEffect(id, flag, effect, duration, easing)
{
   var element = lwElement(id);
   if (!element)
   {
      return;
   }
   var $element = $(element);
   if (flag && window.getComputedStyle(element).visibility === 'hidden')
   {
      $element.css('display', 'none');
      element.style.visibility = 'visible';
   }
   var settings = lwEffect(effect);
   var options = settings.options;
   if (easing)
   {
      options.easing = easing;
   }
   if ($.fn.stop)
   {
      $element.stop(true, true);
   }
   if ($.effects && $.effects.effect && $.effects.effect[settings.name])
   {
      options.effect = settings.name;
      options.duration = duration;
      if (flag)
      {
         $element.show(options);
      }
      else
      {
         $element.hide(options);
      }
   }
   else if (!$.fn.fadeIn)
   {
      // jQuery's slim build has no effects: the element is simply shown or hidden.
      element.style.display = flag ? (element.getAttribute('data-display') || 'block') : 'none';
   }
   else if (flag)
   {
      $element.fadeIn(duration);
   }
   else
   {
      $element.fadeOut(duration);
   }
}

// Hides a shown element and shows a hidden one, with an effect.
function Toggle(id, effect, duration, easing)
{
   var element = lwElement(id);
   if (element)
   {
      ShowObjectWithEffect(id, ToggleHelper(element) ? 0 : 1, effect, duration, easing);
   }
}

// Adds the class or takes it away, with a transition when jQuery UI is there.
function ToggleStyle(id, className, duration, easing)
{
   var element = lwElement(id);
   if (!element)
   {
      return;
   }
   if ($.effects && $.fn.toggleClass && duration > 0)
   {
      $(element).toggleClass(className, duration, easing);
   }
   else
   {
      element.classList.toggle(className);
   }
}

// Pauses or resumes the CSS animations of the element and of what it holds.
function lwAnimationState(id, state)
{
   var element = lwElement(id);
   if (!element)
   {
      return;
   }
   element.style.animationPlayState = state;
   var inner = element.querySelectorAll('*');
   for (var i = 0; i < inner.length; i++)
   {
      inner[i].style.animationPlayState = state;
   }
}

function AnimationPause(id)
{
   lwAnimationState(id, 'paused');
}

function AnimationResume(id)
{
   lwAnimationState(id, 'running');
}

// Runs the key-frame animation once on the element after the delay, both in
// milliseconds; an element hidden until revealed becomes visible.
function AnimateCss(id, name, delay, duration)
{
   var element = lwElement(id);
   if (!element)
   {
      return;
   }
   element.classList.remove('visibility-hidden');
   element.style.visibility = 'visible';
   element.style.animation = 'none';
   void element.offsetWidth;
   element.style.animation = name + ' ' + duration + 'ms ease ' + delay + 'ms 1 normal both running';
}

// Opens, closes and toggles the side panel of a panel menu or panel layer.
function lwPanel(name)
{
   return $('#' + name + '_panel');
}

function lwStopEvent(event)
{
   if (event && event.stopPropagation)
   {
      event.stopPropagation();
   }
}

function ShowPanel(name, event)
{
   lwStopEvent(event);
   var panel = lwPanel(name);
   if (panel.length && $.panel)
   {
      $.panel.show(panel);
      panel.data('lw-open', true);
   }
}

function HidePanel(name, event)
{
   lwStopEvent(event);
   var panel = lwPanel(name);
   if (panel.length && $.panel)
   {
      $.panel.hide(panel);
      panel.data('lw-open', false);
   }
}

function TogglePanel(name, event)
{
   var panel = lwPanel(name);
   var open = panel.data('lw-open');
   if (open === undefined)
   {
      open = panel.is(':visible');
   }
   if (open)
   {
      HidePanel(name, event);
   }
   else
   {
      ShowPanel(name, event);
   }
}

// Sizes a background video frame so that it covers its container at the
// 16:9 shape of the video, centred.
function ResponsiveVideo(id)
{
   var frame = lwElement(id);
   if (!frame || !frame.parentNode)
   {
      return;
   }
   var width = frame.parentNode.clientWidth;
   var height = frame.parentNode.clientHeight;
   var ratio = 16 / 9;
   if (width / ratio < height)
   {
      width = Math.ceil(height * ratio);
   }
   else
   {
      height = Math.ceil(width / ratio);
   }
   frame.style.width = width + 'px';
   frame.style.height = height + 'px';
   frame.style.left = Math.round((frame.parentNode.clientWidth - width) / 2) + 'px';
   frame.style.top = Math.round((frame.parentNode.clientHeight - height) / 2) + 'px';
}

// The cookies of the site: set for a number of days on the whole site, read
// back as text ('' when missing).
function setCookie(name, value, days)
{
   var expires = new Date(Date.now() + days * 86400000);
   document.cookie = encodeURIComponent(name) + '=' + encodeURIComponent(value) + '; expires=' + expires.toUTCString() + '; path=/';
}

function getCookie(name)
{
   var key = encodeURIComponent(name) + '=';
   var parts = document.cookie.split(';');
   for (var i = 0; i < parts.length; i++)
   {
      var part = parts[i].replace(/^\s+/, '');
      if (part.indexOf(key) === 0)
      {
         return decodeURIComponent(part.substring(key.length));
      }
   }
   return '';
}

function hasCookie(name)
{
   return getCookie(name) !== '';
}
