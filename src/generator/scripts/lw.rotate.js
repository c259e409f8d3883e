// Turning elements with jQuery: $(selector).rotate(angle) sets the turn in
// degrees at once, and "rotate" may stand among the properties of
// .animate(), so a turn runs with the same duration and easing as a move.
// The current turn is kept in the element's data-angle attribute, which the
// action script's Rotate() keeps too.
(function($)
{
   if (!$ || !$.fx)
   {
      return;
   }

   function currentAngle(element)
   {
      var angle = parseFloat(element.getAttribute('data-angle'));
      return isNaN(angle) ? 0 : angle;
   }

   function turn(element, angle)
   {
      element.style.transform = 'rotate(' + angle + 'deg)';
      element.setAttribute('data-angle', angle);
   }

   $.cssHooks.rotate = {
      get: function(element)
      {
         return currentAngle(element);
      },
      set: function(element, value)
      {
         turn(element, parseFloat(value) || 0);
      }
   };
   if ($.cssNumber)
   {
      $.cssNumber.rotate = true;
   }

   // An animation starts from the current turn (read through the hook
   // above) and sets each step here.
   $.fx.step.rotate = function(fx)
   {
      turn(fx.elem, fx.now);
   };

   $.fn.rotate = function(angle)
   {
      angle = parseFloat(angle) || 0;
      return this.each(function()
      {
         this.style.transition = '';
         turn(this, angle);
      });
   };
})(window.jQuery);
